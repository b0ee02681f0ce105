/*
 * Checks Gbk's three conversions. encode takes UTF-8 and decode turns the bytes back; either one
 * returns an empty optional when any part has no form. decodeReplacing keeps whatever decodes and
 * puts one U+FFFD in place of each bad sequence.
 */
#include <gtest/gtest.h>

#include "data/store/Gbk.h"

namespace {

TEST(GbkTest, RoundTripsChineseAndAscii) {
    // The samples are the empty text, ASCII, full-width punctuation with a currency sign, and a
    // bare carriage return. Each must come back unchanged after encode and then decode.
    const std::string samples[] = {"", "Vexlo 6.68c", "模拟器：英雄「甲」￥300",
                                   "信息保存\r第二行"};
    for (const auto& text : samples) {
        SCOPED_TRACE(text);
        const auto gbk = Gbk::encode(text);
        ASSERT_TRUE(gbk.has_value());
        EXPECT_EQ(Gbk::decode(*gbk), text);
    }
    EXPECT_EQ(Gbk::encode("汉"), std::string("\xBA\xBA"));
}

TEST(GbkTest, RefusesWhatHasNoForm) {
    const std::pair<const char*, std::string> unencodable[] = {
        {"emoji", "英雄\xF0\x9F\x98\x80"},
        {"Hangul", "\xED\x95\x9C"},
        {"invalid UTF-8", "\xC3"},
    };
    for (const auto& [what, text] : unencodable) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Gbk::encode(text).has_value());
    }
    // Each of these byte strings fails to decode as a whole. decodeReplacing below keeps the good
    // parts of the same three inputs.
    const std::pair<const char*, std::string> undecodable[] = {
        {"lead byte cut off at the end", "\xBA\xBA\xBA"},
        {"lead byte followed by a control", "\xBA\x0A"},
        {"lead byte followed by a blank", "\x81\x20x"},
    };
    for (const auto& [what, bytes] : undecodable) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Gbk::decode(bytes).has_value());
    }
}

// As a file of the system code page reads: each bad sequence becomes one
// U+FFFD where it stood, the rest is kept.
TEST(GbkTest, DecodingReplacesWhatIsNotGbkInPlace) {
    // A lead byte takes the next byte only when that byte can trail it. So in the third case the
    // control after the lone lead survives as a newline, and the following pair still decodes to
    // 汉.
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"valid text", "\xD3\xA2\xD0\xDB", "英雄"},
        {"lead byte cut off at the end", "\xBA\xBA\xBA", "汉\uFFFD"},
        {"lead byte alone", "\xBA", "\uFFFD"},
        {"lead byte followed by a control", "\xBA\x0A\xBA\xBA", "\uFFFD\n汉"},
        {"lead byte followed by a blank", "\x81\x20x", "\uFFFD x"},
        {"trail byte pair at the end is whole", "a\xBA\xBA", "a汉"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Gbk::decodeReplacing(c.bytes), c.text);
    }
}

}  // namespace
