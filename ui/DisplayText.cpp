/*
 * Converts between UTF-8 std::string and QString and normalises line breaks. DisplayText turns
 * CRLF and lone CR into LF. SplitLines cuts at CRLF, CR or LF.
 */
#include "ui/DisplayText.h"

QString ToQString(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToStd(const QString& text) { return text.toUtf8().toStdString(); }

QString DisplayText(const std::string& systemText) {
    QString text = ToQString(systemText);
    // CRLF must be replaced first, or its CR would become a second break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // A CRLF counts as one break: "a\r\nb" gives a and b, "a\n\nb" gives a, an empty line and
        // b, and "a\n" gives just a.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // A text box shows no empty line after a final break.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}
