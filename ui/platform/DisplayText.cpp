/*
 * Converts between UTF-8 std::string and QString and prepares system text for display.
 */
#include "ui/platform/DisplayText.h"

#include "ui/platform/ShownText.h"

QString ToQString(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToStd(const QString& text) {
    return text.toUtf8().toStdString();
}

QString DisplayText(const std::string& systemText) {
    QString text = ShownText(systemText);
    // "\r\n" is replaced first so that it gives one break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
