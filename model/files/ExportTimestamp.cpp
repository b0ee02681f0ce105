/*
 * Builds the export file's date line from the locale's formats, after first removing time-zone
 * designators from the long time format. TimeFormatWithoutZone repeatedly finds the first unquoted
 * run of 't'. It cuts that run out together with any enclosing brackets and the separators beside
 * it.
 */
#include "model/files/ExportTimestamp.h"

#include <vector>

namespace {

constexpr QChar kQuote = u'\'';
constexpr QChar kZone = u't';

// Which characters of a format are field letters rather than quoted text:
// between a pair of quotes everything is literal, the quotes included.
std::vector<bool> UnquotedMask(const QString& format) {
    // Quote characters are marked as quoted, so they are never taken for a zone letter or a
    // separator.
    std::vector<bool> unquoted(static_cast<std::size_t>(format.size()), true);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == kQuote) {
            quoted = !quoted;
            unquoted[static_cast<std::size_t>(i)] = false;
        } else {
            unquoted[static_cast<std::size_t>(i)] = !quoted;
        }
    }
    return unquoted;
}

bool IsSeparator(QChar c) {
    return c == u' ' || c == u',';
}

bool Encloses(QChar open, QChar close) {
    return (open == u'(' && close == u')') || (open == u'[' && close == u']');
}

}  // namespace

QString TimeFormatWithoutZone(const QString& format) {
    QString rest = format;
    for (;;) {
        // The mask is rebuilt on each pass because the replace shifts every later position.
        const std::vector<bool> unquoted = UnquotedMask(rest);
        const auto free = [&](qsizetype i) {
            return i >= 0 && i < rest.size() && unquoted[static_cast<std::size_t>(i)];
        };
        qsizetype begin = 0;
        while (begin < rest.size() && !(free(begin) && rest[begin] == kZone)) ++begin;
        if (begin == rest.size()) return rest;
        qsizetype end = begin;
        while (free(end) && rest[end] == kZone) ++end;

        // In "H:mm:ss (t)" the 't' at 9 widens to the brackets at 8 and 10, then to the blank at
        // 7, which leaves "H:mm:ss".
        if (free(begin - 1) && free(end) && Encloses(rest[begin - 1], rest[end])) --begin, ++end;
        while (free(begin - 1) && IsSeparator(rest[begin - 1])) --begin;
        while (free(end) && IsSeparator(rest[end])) ++end;
        // Between two remaining fields one blank keeps them apart.
        const bool inside = begin > 0 && end < rest.size();
        // A zone in the middle, as in "HH t mm", leaves one blank ("HH mm"); at either end nothing
        // is left. Each pass removes at least one 't', so the loop ends.
        rest.replace(begin, end - begin, inside ? QStringLiteral(" ") : QString());
    }
}

std::string ExportTimestamp(const QDateTime& now, const QLocale& locale) {
    QString text = locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time() != QTime(0, 0)) {
        const QString timeFormat = TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
        text += u' ' + locale.toString(now.time(), timeFormat);
    }
    return text.toStdString();
}
