/*
 * Turns a build and a data fingerprint into a prefixed, versioned base32 code, and back. Encoding
 * writes the fingerprint as four big-endian bytes, then the hero, level, slots and extras as
 * varints, then a CRC-32 over those bytes. Decoding checks the prefix, version, letters and CRC
 * before a Reader walks the same fields in the same order. The level and extras are range-checked
 * only after the whole content has parsed, so a malformed tail is reported before an out-of-range
 * value.
 */
#include "model/builds/BuildCode.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "data/ValueForMessage.h"
#include "model/GameLimits.h"
#include "model/builds/Base32.h"
#include "model/builds/BuildCodeError.h"
#include "model/builds/Crc32.h"

namespace {

constexpr std::string_view kPrefix = "VX";
constexpr char kSeparator = '-';
constexpr std::size_t kCheckBytes = 4;
constexpr int kMaxVarintBytes = 10;  // a 64-bit number, 7 bits a byte
// A decoded level is clamped to this before the signed cast, so a huge unsigned value stays
// positive and is reported as out of range.
constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();

using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void malformed(const std::string& why) {
    throw BuildCodeError(BuildCodeProblem::Malformed, "malformed build code: " + why);
}

void putFixed32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putVarint(Bytes& out, std::uint64_t value) {
    // Seven bits a byte, low bits first, with the high bit set on every byte but the last: 300
    // becomes 0xAC 0x02.
    for (; value >= 0x80; value >>= 7) out.push_back(static_cast<std::uint8_t>(value | 0x80));
    out.push_back(static_cast<std::uint8_t>(value));
}

// Signed numbers zig-zag, so that small negative extras stay one byte.
std::uint32_t zigZag(std::int32_t value) {
    // 0 → 0, −1 → 1, 1 → 2, −2 → 3. The arithmetic shift of value >> 31 gives all ones for a
    // negative value and zero otherwise.
    return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
}

std::int64_t unZigZag(std::uint64_t value) {
    // The inverse of zigZag: 3 gives 1 ^ −1 = −2. The result is 64-bit, so a value wider than
    // int32 reaches inRange intact.
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

class Reader {
public:
    explicit Reader(const Bytes& bytes) : m_bytes(bytes) {}

    std::uint32_t fixed32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | next();
        return value;
    }

    std::uint64_t varint() {
        std::uint64_t value = 0;
        // At most ten bytes are read; a tenth byte that still has its continue bit set makes the
        // code malformed.
        for (int i = 0; i < kMaxVarintBytes; ++i) {
            const std::uint8_t byte = next();
            value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) return value;
        }
        malformed("a number runs too long");
    }

    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    // Every read goes through here, so reading past the end throws Malformed rather than indexing
    // out of range.
    std::uint8_t next() {
        if (atEnd()) malformed("it ends too early");
        return m_bytes[m_at++];
    }

    const Bytes& m_bytes;
    std::size_t m_at = 0;
};

std::int32_t inRange(std::int64_t value, std::int64_t low, std::int64_t high,
                     BuildCodeProblem problem, const std::string& what) {
    if (value < low || value > high)
        throw BuildCodeError(problem, what + " " + std::to_string(value) + " is out of range",
                             value);
    return static_cast<std::int32_t>(value);
}

// Serial numbers only need to be numbers here; whether they exist is the data's question.
std::int32_t serialNumber(std::uint64_t value) {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        malformed("a serial number is too large");
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string EncodeBuildCode(const BuildCodeContent& content) {
    const Build& build = content.build;
    Bytes bytes;
    // The fields are written in exactly the order DecodeBuildCode reads them; any change in order
    // or count changes the format.
    putFixed32(bytes, content.dataFingerprint);
    putVarint(bytes, static_cast<std::uint32_t>(build.heroSN));
    putVarint(bytes, static_cast<std::uint32_t>(build.level));
    for (std::int32_t item : build.slots) putVarint(bytes, static_cast<std::uint32_t>(item));
    for (std::int32_t extra : build.extras) putVarint(bytes, zigZag(extra));
    // The CRC covers the fingerprint and all fields, and its four bytes end the payload that goes
    // into base32.
    putFixed32(bytes, Crc32(bytes));
    // For example, prefix VX, version 1 and the separator give "VX1-" followed by the letters.
    return std::string(kPrefix) + std::to_string(kBuildCodeVersion) + kSeparator + ToBase32(bytes);
}

BuildCodeContent DecodeBuildCode(std::string_view code) {
    if (!code.starts_with(kPrefix)) malformed("it does not begin with " + std::string(kPrefix));
    // The first '-' ends the version; the prefix holds none.
    const std::size_t separator = code.find(kSeparator);
    if (separator == std::string_view::npos) malformed("no '-' after the version");
    const std::string_view version = code.substr(kPrefix.size(), separator - kPrefix.size());
    if (version.empty() || version.find_first_not_of("0123456789") != std::string_view::npos)
        malformed("no version number after " + std::string(kPrefix));
    // What follows the version is that version's business: look no further.
    // The version is quoted in part: a pasted page of digits is no version.
    if (version != std::to_string(kBuildCodeVersion)) {
        throw BuildCodeError(BuildCodeProblem::UnknownVersion,
                             "build code version " + ValueForMessage(version) +
                                 " is unknown; this program reads version " +
                                 std::to_string(kBuildCodeVersion));
    }
    const std::optional<Bytes> bytes = FromBase32(code.substr(separator + 1));
    if (!bytes) malformed("a letter outside its alphabet or a wrong length");
    // Fewer than four bytes cannot hold the check value, and the iterator arithmetic below needs
    // at least four.
    if (bytes->size() < kCheckBytes) malformed("it is too short");

    const auto contentEnd = bytes->end() - kCheckBytes;
    const Bytes content(bytes->begin(), contentEnd);
    const Bytes check(contentEnd, bytes->end());
    // The last four bytes, read big-endian as putFixed32 wrote them, must equal the CRC of the
    // bytes before them.
    if (Reader(check).fixed32() != Crc32(content)) {
        throw BuildCodeError(BuildCodeProblem::CheckFailed,
                             "build code fails its check: a letter is wrong, missing or extra");
    }

    Reader reader(content);
    BuildCodeContent result;
    result.dataFingerprint = reader.fixed32();
    Build& build = result.build;
    build.heroSN = serialNumber(reader.varint());
    const std::uint64_t level = reader.varint();
    for (std::int32_t& item : build.slots) item = serialNumber(reader.varint());
    // The extras are read as 64-bit values, so a value too large for int32 is reported as
    // ExtraOutOfRange with its number rather than being cut down.
    std::array<std::int64_t, 6> extras{};
    for (std::int64_t& extra : extras) extra = unZigZag(reader.varint());
    // Bytes left after the last extra make the code malformed even though the CRC matched.
    if (!reader.atEnd()) malformed("something follows the extras");

    // A level of 2^64−1 is clamped to int64's maximum and reported as out of range, instead of
    // wrapping to −1.
    build.level =
        inRange(static_cast<std::int64_t>(std::min<std::uint64_t>(level, kLargest)), GameLimits::kMinLevel,
                GameLimits::kMaxLevel, BuildCodeProblem::LevelOutOfRange, "level");
    for (std::size_t i = 0; i < extras.size(); ++i) {
        build.extras[i] = inRange(extras[i], std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(),
                                  BuildCodeProblem::ExtraOutOfRange, "extra bonus");
    }
    return result;
}
