#include <gtest/gtest.h>

#include "data/Gbk.h"

namespace {

TEST(GbkTest, RoundTripsChineseAndAscii) {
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

}  // namespace
