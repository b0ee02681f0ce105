#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "tools/JsonWriter.h"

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
