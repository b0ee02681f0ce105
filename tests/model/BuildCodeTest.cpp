/*
 * Tests build codes. EncodeBuildCode turns a BuildCodeContent (a build plus a data fingerprint)
 * into "VX1-" and base-32 letters, and DecodeBuildCode must give the same content back or throw a
 * BuildCodeError carrying a problem kind and a message. The tests cover round trips, the code's
 * length, and every single letter changed, removed or added. codeOf builds codes from hand-made
 * bytes with a correct CRC-32, so the checks that follow the CRC check (early end, trailing bytes,
 * level and extra ranges, oversized serials) can be reached.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <regex>

#include "model/builds/Base32.h"
#include "model/builds/BuildCode.h"
#include "model/builds/BuildCodeError.h"
#include "model/builds/Crc32.h"
#include "tests/support/BuildOf.h"

namespace {

// The extremes of a 32-bit extra, used to show that any extra value survives the round trip.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// "level 26" → "level_26": a row's description as a test name.
std::string TestName(std::string shows) {
    // Test names may hold only letters, digits and underscores. Every other byte, each byte of a
    // multibyte character included, becomes '_'.
    for (char& c : shows)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return shows;
}

struct RoundTrip {
    const char* shows;
    BuildCodeContent content;
};

const RoundTrip kRoundTrips[] = {
    {"an empty build", {BuildOf(1, 1), 0}},
    {"slots with gaps keep their places",
     {BuildOf(15, 7, {0, 74, 0, 77, 0, 144}, {1, 2, 3, 4, 5, 6}), 0x89ABCDEFu}},
    {"negative and extreme extras",
     {BuildOf(108, 25, {1, 1, 1, 1, 1, 1}, {-1, kMin, kMax, -64, 64, 0}), 0xFFFFFFFFu}},
};

class BuildCodeRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(BuildCodeRoundTrip, DecodesToWhatWasEncoded) {
    const BuildCodeContent& content = GetParam().content;
    const std::string code = EncodeBuildCode(content);
    // Letters and digits after the prefix: safe in a chat line and a URL.
    EXPECT_TRUE(std::regex_match(code, std::regex("VX1-[0-9A-HJKMNP-TV-Z]+"))) << code;
    const BuildCodeContent back = DecodeBuildCode(code);
    EXPECT_EQ(back.build, content.build);
    EXPECT_EQ(back.dataFingerprint, content.dataFingerprint);
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildCodeRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return TestName(info.param.shows); });

TEST(BuildCode, IsShortForAnEverydayBuild) {
    const std::string code = EncodeBuildCode(
        {BuildOf(15, 7, {74, 74, 77, 130, 0, 0}, {10, 0, 0, 5, 15, 20}), 0x12345678u});
    // An everyday build: four items, small extras, and a fingerprint that needs all 32 bits.
    EXPECT_LE(code.size(), 44u) << code;
}

// Every other letter at every place, the prefix included: none passes.
TEST(BuildCode, AnyOneLetterChangedIsRejected) {
    const std::string code =
        EncodeBuildCode({BuildOf(15, 7, {74, 74, 77}, {1, 2, 3, 4, 5, 6}), 0x2468ACE0u});
    // The list mixes alphabet letters with lower case, '-', '_' and a blank, so a change must be
    // caught whether or not the new letter belongs to the alphabet.
    const std::string letters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz-_ ";
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (char letter : letters) {
            // Putting the same letter back would leave the code valid, so it is skipped.
            if (letter == code[at]) continue;
            std::string changed = code;
            changed[at] = letter;
            EXPECT_THROW(DecodeBuildCode(changed), BuildCodeError) << changed;
        }
    }
}

TEST(BuildCode, ALetterLeftOutOrAddedIsRejected) {
    const std::string code = EncodeBuildCode({BuildOf(3, 2), 7});
    for (std::size_t at = 0; at < code.size(); ++at) {
        // 'Q' belongs to the alphabet, so the inserted code can be rejected only by its length or
        // its check, not by its letters.
        EXPECT_THROW(DecodeBuildCode(std::string(code).erase(at, 1)), BuildCodeError) << at;
        EXPECT_THROW(DecodeBuildCode(std::string(code).insert(at, "Q")), BuildCodeError) << at;
    }
}

// A version-1 code of hand-made content: the fingerprint, then the numbers
// as given (each already a variable-length number), then a correct check.
std::string codeOf(std::vector<std::uint8_t> content, std::uint32_t checkChange = 0) {
    // A nonzero checkChange flips bits of the CRC so that a code fails only its check. The four
    // check bytes are appended most significant first: shifts 24, 16, 8 and 0.
    const std::uint32_t check = Crc32(content) ^ checkChange;
    for (int shift = 24; shift >= 0; shift -= 8)
        content.push_back(static_cast<std::uint8_t>(check >> shift));
    return "VX1-" + ToBase32(content);
}

std::vector<std::uint8_t> withFingerprint(std::vector<std::uint8_t> numbers) {
    // A fingerprint of four zero bytes goes in front, as the decoder reads the fingerprint before
    // the numbers.
    numbers.insert(numbers.begin(), {0, 0, 0, 0});
    return numbers;
}

struct Rejected {
    const char* shows;
    std::string code;
    BuildCodeProblem problem;
    std::string message;
};

class BuildCodeRejects : public ::testing::TestWithParam<Rejected> {};

// A decode that returns at all fails the test. Otherwise both the problem kind and the exact
// message text must match.
TEST_P(BuildCodeRejects, SaysWhy) {
    try {
        DecodeBuildCode(GetParam().code);
        FAIL() << "accepted " << GetParam().code;
    } catch (const BuildCodeError& e) {
        EXPECT_EQ(e.problem(), GetParam().problem);
        EXPECT_EQ(e.what(), GetParam().message);
    }
}

// A valid code whose tail after "VX1" (substr(3), which starts at '-') is reused under other
// prefixes. The rows with hand-made content follow one layout: hero 1, level 1, six slots and six
// extras, 14 numbers in all. In the extra row, 0x80 0x80 0x80 0x80 0x10 reads seven bits per byte,
// low bits first, as 0x10 << 28 = 2^32, and zig-zag maps that to 2147483648. The serial in the
// hero-number row is read without zig-zag, so the same five bytes give 2^32 and a Malformed error
// instead of a range error.
const std::string kGood = EncodeBuildCode({BuildOf(5, 3), 1});

// An overlong version number is quoted only up to 200 digits, followed by an ellipsis.
const Rejected kRejected[] = {
    {"empty", "", BuildCodeProblem::Malformed, "malformed build code: it does not begin with VX"},
    {"no separator", "VX1", BuildCodeProblem::Malformed,
     "malformed build code: no '-' after the version"},
    {"no version", "VX-00", BuildCodeProblem::Malformed,
     "malformed build code: no version number after VX"},
    {"lower case", "vx1" + kGood.substr(3), BuildCodeProblem::Malformed,
     "malformed build code: it does not begin with VX"},
    {"blank inside", kGood.substr(0, 6) + " " + kGood.substr(6), BuildCodeProblem::Malformed,
     "malformed build code: a letter outside its alphabet or a wrong length"},
    {"too short for a check", "VX1-00", BuildCodeProblem::Malformed,
     "malformed build code: it is too short"},
    {"a newer format", "VX2" + kGood.substr(3), BuildCodeProblem::UnknownVersion,
     "build code version 2 is unknown; this program reads version 1"},
    {"a version as long as a page", "VX" + std::string(5000, '9') + kGood.substr(3),
     BuildCodeProblem::UnknownVersion,
     "build code version " + std::string(200, '9') + "… is unknown; this program reads version 1"},
    {"wrong check", codeOf(withFingerprint({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 1),
     BuildCodeProblem::CheckFailed,
     "build code fails its check: a letter is wrong, missing or extra"},
    {"content ends early", codeOf(withFingerprint({1, 1, 0})), BuildCodeProblem::Malformed,
     "malformed build code: it ends too early"},
    {"content runs on", codeOf(withFingerprint({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9})),
     BuildCodeProblem::Malformed, "malformed build code: something follows the extras"},
    {"level 0", codeOf(withFingerprint({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
     BuildCodeProblem::LevelOutOfRange, "level 0 is out of range"},
    {"level 26", codeOf(withFingerprint({1, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
     BuildCodeProblem::LevelOutOfRange, "level 26 is out of range"},
    // 2^32 zig-zagged: one past the largest 32-bit number.
    {"extra beyond 32 bits",
     codeOf(withFingerprint({1, 1, 0, 0, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x10, 0, 0, 0, 0, 0})),
     BuildCodeProblem::ExtraOutOfRange, "extra bonus 2147483648 is out of range"},
    {"hero number beyond 32 bits",
     codeOf(withFingerprint({0x80, 0x80, 0x80, 0x80, 0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
     BuildCodeProblem::Malformed, "malformed build code: a serial number is too large"},
};

INSTANTIATE_TEST_SUITE_P(Codes, BuildCodeRejects, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return TestName(info.param.shows); });

}  // namespace
