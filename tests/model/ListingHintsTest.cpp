/*
 * Tests the two text builders for listing hints. HeroPortraitHint joins a serial number and a name
 * with an underscore. ItemHint joins six columns with carriage returns, putting the key in
 * brackets after the name, or a single blank when the key is exactly "-", and the price after a ￥
 * sign. A Null in any column throws DataError with the message of the conversion that failed.
 */
#include <gtest/gtest.h>

#include "data/DataError.h"
#include "model/ListingHints.h"
#include "tests/support/ExpectThrowMessage.h"

namespace {

// Positional braces fill ItemHintColumns in the order nameCN, key, nameEN, price, function, built,
// the same order the Null test's member pointers name.
ItemHintColumns itemColumns(const char* key, std::int64_t price) {
    return {Variant::text("火焰之刃"), Variant::text(key),          Variant::text("Ember Blade"),
            Variant::integer(price),   Variant::text("+10 攻击力"), Variant::text("铁剑 + 卷轴")};
}

TEST(ListingHints, PortraitHintIsSerialNumberUnderscoreName) {
    EXPECT_EQ(HeroPortraitHint(7, Variant::text("灰烬术士")), "7_灰烬术士");
    EXPECT_EQ(HeroPortraitHint(105, Variant::text("X")), "105_X");
}

TEST(ListingHints, ItemHintLines) {
    struct Case {
        const char* name;
        const char* key;
        std::int64_t price;
        const char* expected;
    };
    const Case cases[] = {
        {"key D in brackets", "D", 450, "火焰之刃(D)\rEmber Blade\r￥450\r+10 攻击力\r铁剑 + 卷轴"},
        {"no key: one trailing blank", "-", 450,
         "火焰之刃 \rEmber Blade\r￥450\r+10 攻击力\r铁剑 + 卷轴"},
        {"only a lone '-' means no key", "--", 450,
         "火焰之刃(--)\rEmber Blade\r￥450\r+10 攻击力\r铁剑 + 卷轴"},
        {"price 0", "D", 0, "火焰之刃(D)\rEmber Blade\r￥0\r+10 攻击力\r铁剑 + 卷轴"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ItemHint(itemColumns(c.key, c.price)), c.expected);
    }
}

TEST(ListingHints, PriceStoredAsRealShowsAsNearestInteger) {
    ItemHintColumns columns = itemColumns("D", 0);
    // 2.5 becomes 2: the tie goes to the even integer.
    columns.price = Variant::real(2.5);
    EXPECT_NE(ItemHint(columns).find("\r￥2\r"), std::string::npos);
}

TEST(ListingHints, NullInAnyColumnFailsWithTheConversionsMessage) {
    constexpr const char* kNotText = "空值(Null)无法转换为文本";
    EXPECT_THROW_MSG(HeroPortraitHint(13, Variant()), DataError, kNotText);
    const struct {
        const char* column;
        // A pointer to member, so one loop can null each column in turn in a fresh copy of the
        // columns.
        Variant ItemHintColumns::*member;
        const char* message;
    } cases[] = {
        {"nameCN", &ItemHintColumns::nameCN, kNotText},
        {"key", &ItemHintColumns::key, kNotText},
        {"nameEN", &ItemHintColumns::nameEN, kNotText},
        {"price", &ItemHintColumns::price, "空值(Null)无法转换为整数"},
        {"function", &ItemHintColumns::function, kNotText},
        {"built", &ItemHintColumns::built, kNotText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        ItemHintColumns values = itemColumns("D", 450);
        values.*c.member = Variant();
        // Only price converts to an integer; the other columns fail with the text conversion
        // message.
        EXPECT_THROW_MSG(ItemHint(values), DataError, c.message);
    }
}

}  // namespace
