/*
 * Finds the first character with no GBK form by encoding the whole text, then each code point
 * alone; if every code point encodes but the whole text does not, reports invalid UTF-8.
 */
#include "tools/sampledata/GbkCheck.h"

#include <QList>
#include <QString>

#include "data/store/Gbk.h"

std::optional<std::string> FirstNonGbkCharacter(const std::string& utf8) {
    if (Gbk::encode(utf8)) return std::nullopt;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (const char32_t codePoint : text.toUcs4()) {
        const QString one = QString::fromUcs4(&codePoint, 1);
        if (Gbk::encode(one.toStdString())) continue;
        // Hex, upper case, padded to four digits: code point 0xB7 gives U+00B7.
        return "'" + one.toStdString() + "' (U+" +
               QString::number(uint(codePoint), 16).toUpper().rightJustified(4, '0').toStdString() +
               ")";
    }
    return std::string("invalid UTF-8");
}
