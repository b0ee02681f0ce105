/*
 * Tests for ExportTimestamp, which formats a date-time as the locale's short date, followed by the
 * time only when it is not exactly midnight, and for TimeFormatWithoutZone, which strips time-zone
 * fields and the text that frames them from a Qt time format. TimeZoneScope sets TZ for the
 * duration of a test so that the zone the formatter would otherwise show is known.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "model/files/ExportTimestamp.h"

namespace {

// Sets the process's time zone for one test, as TZ=… would for a run.
class TimeZoneScope {
public:
    // tzset makes the C library re-read TZ; without it, the change would not take effect for
    // local-time conversions already set up.
    explicit TimeZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // The previous TZ is restored, or removed if there was none, so later tests see the
    // environment they started with.
    ~TimeZoneScope() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Copying is disabled, because a copy would restore TZ twice.
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> m_old;
};

const QDateTime kNoonish(QDate(2026, 12, 16), QTime(12, 4, 48));

TEST(ExportTimestamp, DateThenTimeWithoutAZone) {
    const TimeZoneScope shanghai("Asia/Shanghai");
    const struct {
        const char* locale;
        std::string expected;
    } cases[] = {
        {"C", "16 Dec 2026 12:04:48"},
        {"en_US", "12/16/26 12:04:48 PM"},
        {"zh_CN", "2026/12/16 12:04:48"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(ExportTimestamp(kNoonish, QLocale(c.locale)), c.expected);
    }
}

TEST(ExportTimestamp, TimeFollowsTheDateUnlessExactlyMidnight) {
    const QDate day(2023, 12, 31);
    const struct {
        const char* what;
        QTime time;
        std::string expected;
    } cases[] = {
        {"midnight: the date alone", QTime(0, 0), "31 Dec 2023"},
        {"a second past midnight", QTime(0, 0, 1), "31 Dec 2023 00:00:01"},
        {"a millisecond past midnight", QTime(0, 0, 0, 1), "31 Dec 2023 00:00:00"},
        {"last second of the day", QTime(23, 59, 59), "31 Dec 2023 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ExportTimestamp(QDateTime(day, c.time), QLocale::c()), c.expected);
    }
}

// Every locale the program may meet: the time keeps no zone and nothing that
// only framed or set off the zone.
TEST(ExportTimestamp, NoLocaleKeepsAZone) {
    const TimeZoneScope utc("UTC");
    // Every locale Qt knows is checked against UTC, whose zone name would otherwise appear in the
    // output.
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        SCOPED_TRACE(locale.name().toStdString());
        // The locale's short date is cut off by its length, which leaves only the separator and
        // the time to inspect.
        const QString time =
            QString::fromStdString(ExportTimestamp(kNoonish, locale))
                .mid(locale.toString(kNoonish.date(), QLocale::ShortFormat).size());
        EXPECT_FALSE(time.contains(u"UTC")) << time.toStdString();
        EXPECT_FALSE(time.contains(u"()") || time.contains(u"[]")) << time.toStdString();
        EXPECT_FALSE(time.endsWith(u' ') || time.endsWith(u',')) << time.toStdString();
    }
}

TEST(TimeFormatWithoutZone, TakesOutTheZoneAndWhatSetsItOff) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},
        {"H:mm:ss (t)", "H:mm:ss"},
        {"APh:mm:ss [t]", "APh:mm:ss"},
        {"HH:mm t ss", "HH:mm ss"},
        {"HH:mm:ss tt", "HH:mm:ss"},
        {"HH:mm:ss", "HH:mm:ss"},
        // A quoted t is text, not a zone.
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
        {"H 'at' mm:ss t", "H 'at' mm:ss"},
        {"H 'o''t' mm t", "H 'o''t' mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(TimeFormatWithoutZone(c.format).toStdString(), c.expected);
    }
}

}  // namespace
