// The platform layer's own rules: which addresses go to the browser, and
// how a failure escaping an event becomes the standard error report.

#include <gtest/gtest.h>

#include "data/DataError.h"
#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/GuardedCall.h"
#include "ui/platform/QtPlatformService.h"
#include "ui/driver/RecordingPlatformService.h"

namespace {

// Each row pairs an address with whether IsWebAddress accepts it: an uppercase scheme must still
// open, while a scheme with no host or an empty string must not.
TEST(PlatformServiceTest, OnlyWebAddressesOpen) {
    const struct {
        const char* url;
        bool opens;
    } rows[] = {
        {"https://forum.example.com/quenvik", true},
        {"http://maps.example.com/vexlo", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(IsWebAddress(row.url), row.opens);
    }
}

TEST(PlatformServiceTest, EscapingFailuresBecomeTheStandardReport) {
    RecordingPlatformService recorder;
    // The recorder stands in as the platform so RunGuarded's reports land in its message list; it
    // is unset again before the checks.
    SetPlatform(&recorder);
    SetApplicationTitle(kApplicationTitle);
    // A DataError and a plain std::runtime_error are both caught, each giving one "error" message
    // carrying the exception's text.
    RunGuarded([] { throw DataError("HeroData: no column HeroName"); });
    RunGuarded([] { throw std::runtime_error("other failure"); });
    bool ranAfter = false;
    // A call that throws must not stop later calls, and this one adds no message, so exactly two
    // are expected.
    RunGuarded([&] { ranAfter = true; });
    SetPlatform(nullptr);

    // ASSERT rather than EXPECT, because the [1] lookups below need at least two recorded
    // messages.
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[0].kind, "error");
    EXPECT_EQ(recorder.messages()[0].text, "HeroData: no column HeroName");
    EXPECT_EQ(recorder.messages()[0].title, kApplicationTitle);
    EXPECT_EQ(recorder.messages()[1].text, "other failure");
    EXPECT_TRUE(ranAfter);
    // A caught failure reports but does not ask the program to terminate.
    EXPECT_FALSE(recorder.terminateRequested());
}

}  // namespace
