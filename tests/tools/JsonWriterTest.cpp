#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "model/report/JsonWriter.h"

namespace {

// A text of the game data in any bytes: the document stays valid UTF-8,
// each invalid sequence read as U+FFFD.
TEST(JsonWriter, TextsAreValidUtf8WhateverTheirBytes) {
    const struct {
        const char* what;
        std::string text;
        QString read;
    } cases[] = {
        {"Chinese and escapes", "霜语者\r\n\"1\"\t\x01", QStringLiteral("霜语者\r\n\"1\"\t\x01")},
        {"a byte that begins nothing", "英\xFF雄", QStringLiteral("英\uFFFD雄")},
        {"a character cut off at the end", "英\xE9\x9B", QStringLiteral("英\uFFFD\uFFFD")},
        {"a GBK character", "\xB1\xF9", QStringLiteral("\uFFFD\uFFFD")},
        // The writer reads bytes without Qt (the WebAssembly core has none);
        // these rows hold it to what Qt reads.
        {"a stray continuation byte", "a\x80" "z", QString::fromUtf8("a\x80" "z")},
        {"an overlong slash", "\xC0\xAF/", QString::fromUtf8("\xC0\xAF/")},
        {"an overlong three-byte form", "\xE0\x80\xAF", QString::fromUtf8("\xE0\x80\xAF")},
        {"a surrogate half", "\xED\xA0\x80", QString::fromUtf8("\xED\xA0\x80")},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", QString::fromUtf8("\xF4\x90\x80\x80")},
        {"a lead byte of five", "\xF8\x88\x80\x80\x80", QString::fromUtf8("\xF8\x88\x80\x80\x80")},
        {"a four-byte character", "\xF0\x9F\x90\x89", QStringLiteral("\U0001F409")},
        {"a lead byte before a new lead", "\xE4\xE8\x8B\xB1", QString::fromUtf8("\xE4\xE8\x8B\xB1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JsonWriter json;
        json.beginObject();
        json.key("name");
        json.text(c.text);
        json.endObject();
        const QByteArray bytes = QByteArray::fromStdString(json.result());
        EXPECT_TRUE(QUtf8StringView(bytes).isValidUtf8());
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_EQ(document.object()["name"].toString(), c.read);
    }
}

}  // namespace
