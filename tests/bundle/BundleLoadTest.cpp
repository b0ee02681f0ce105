// The data bundle's bytes and the loader's judgement of them: every value
// comes back as it went in, and a bundle that is damaged or that the model
// cannot use is refused with one line, before anything is computed from it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "data/GameTables.h"
#include "model/bundle/BundleError.h"
#include "model/bundle/BundleFormat.h"
#include "model/bundle/BundleLoad.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/GameTables.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Shorthands for integer and real cells.
const auto i = Variant::integer;
const auto r = Variant::real;

// Hero 1 offered and usable; hero 2 a placeholder that is not offered, with
// values no offered hero may have. Item 1 offered; item 5 not offered.
GameBundle smallBundle(const RowValues& hero = {}, const RowValues& item = {}) {
    // The defaults give a usable hero 1. Each pair in hero then replaces a default or adds a
    // column, so a test spoils exactly one value.
    RowValues first = {
        {"HeroSN", i(1)},           {"HeroQuality", i(1)},    {"initialHP", i(150)},
        {"initialStrength", i(22)}, {"StrengthGrow", r(2.7)}, {"initialDamage1", i(24)},
        {"initialDamage2", i(30)},  {"MoveSpeed", i(300)},    {"BaseAttackTime", r(1.7)}};
    for (const auto& [column, value] : hero) first[column] = value;
    // The same applies to item 1, which is offered with price 450.
    RowValues firstItem = {{"ItemSN", i(1)}, {"ItemStrengthAdd", i(6)}, {"ItemPrice", i(450)}};
    for (const auto& [column, value] : item) firstItem[column] = value;
    // Hero 2 has quality 0 and a Null initialHP, and item 5 has price −5. Both are marked not
    // available, and ABundleWithPlaceholdersLoadsItsRecordsAndSettings shows they do not stop the
    // load.
    return {DataTable(GameTables::kHeroes, GameTables::kHeroKey, HeroRowColumns(),
                      {HeroRow(first), HeroRow({{"HeroSN", i(2)},
                                                {"Available", i(0)},
                                                {"HeroQuality", i(0)},
                                                {"initialHP", Variant()}})}),
            DataTable(GameTables::kItems, GameTables::kItemKey, ItemRowColumns(),
                      {ItemRow(firstItem),
                       ItemRow({{"ItemSN", i(5)}, {"ItemAvailable", i(0)}, {"ItemPrice", i(-5)}})}),
            {{"Title", "模拟器"}, {"Shop12Name", "杂货"}}};
}

// Equal in kind and in every bit, NaN and −0 included.
bool sameValue(const Variant& a, const Variant& b) {
    // Kinds are compared first, so integer 0 and real 0 differ.
    if (a.kind() != b.kind()) return false;
    // Reals are compared by bit pattern because == calls NaN unequal to itself and −0.0 equal to
    // 0.0.
    if (a.kind() == Variant::Kind::Real)
        return std::bit_cast<std::uint64_t>(a.toReal()) == std::bit_cast<std::uint64_t>(b.toReal());
    return a == b;
}

TEST(BundleFormat, EveryValueComesBackOfItsKindToTheBit) {
    // Holds one value of each kind, plus the edges of each kind: the int64 limits, −0, NaN, the
    // smallest subnormal, empty and multi-line text, and binary data with a zero byte.
    const std::vector<Variant> values = {
        Variant(),
        i(0),
        i(-1),
        i(std::numeric_limits<std::int64_t>::min()),
        i(std::numeric_limits<std::int64_t>::max()),
        r(1.7),
        r(-0.0),
        r(std::numeric_limits<double>::quiet_NaN()),
        r(std::numeric_limits<double>::denorm_min()),
        Variant::text(""),
        Variant::text("龙晶法杖\r第二行"),
        Variant::boolean(true),
        Variant::boolean(false),
        Variant::binary(std::string("\0\xff", 2)),
    };
    std::vector<std::string> columns;
    for (std::size_t c = 0; c < values.size(); ++c) columns.push_back("C" + std::to_string(c));
    GameBundle bundle = smallBundle();
    // Both rows are identical, so key C1 (i(0)) repeats. Only Encode and Decode run here, with no
    // model checks, and both rows must come back.
    bundle.items = DataTable(GameTables::kItems, "C1", columns, {values, values});

    const GameBundle back = BundleFormat::Decode(BundleFormat::Encode(bundle));
    EXPECT_EQ(back.config, bundle.config);
    EXPECT_EQ(back.heroes.columns(), bundle.heroes.columns());
    EXPECT_EQ(back.items.columns(), columns);
    EXPECT_EQ(back.items.keyColumn(), "C1");
    ASSERT_EQ(back.items.rowCount(), 2);
    // Every column of row 1, the second row, is checked.
    for (std::size_t c = 0; c < values.size(); ++c)
        EXPECT_TRUE(sameValue(back.items.cell(1, static_cast<int>(c)), values[c]))
            << "column " << c;
}

TEST(BundleFormat, ADamagedBundleIsRefusedWithOneLine) {
    const std::string good = BundleFormat::Encode(smallBundle());
    // The bytes after the first 20 are taken as the payload. Sealing two copies yields a valid
    // checksum whose contents carry on past the end of the first copy. The parse error is then
    // reported at good.size(), where the second copy begins.
    const std::string payload = good.substr(20);
    GameBundle swapped = smallBundle();
    // Swaps the tables, which gives well-formed bytes with the tables in the wrong order.
    std::swap(swapped.heroes, swapped.items);
    // Changing byte 4 changes the version number the loader reports. Flipping the low bit of byte
    // 40 leaves the length intact, so only the checksum can catch it. The Seal cases have a
    // correct checksum, so they reach the parser.
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "数据包是空的 / the data bundle is empty"},
        {"another kind of file", "PK\3\4" + good.substr(4),
         "这不是数据包 / this is not a data bundle"},
        {"cut inside the header", good.substr(0, 10),
         "数据包不完整 / the data bundle is truncated (10 bytes, shorter than its header)"},
        {"cut by one byte", good.substr(0, good.size() - 1),
         "数据包不完整 / the data bundle is truncated (" + std::to_string(good.size() - 1) +
             " of " + std::to_string(good.size()) + " bytes)"},
        {"bytes after its end", good + "xy",
         "数据包末尾有多余的数据 / the data bundle has 2 bytes after its end"},
        {"a later version", good.substr(0, 4) + '\2' + good.substr(5),
         "数据包版本 2 无法读取 / data bundle version 2, this program reads version 1"},
        {"one byte changed", good.substr(0, 40) + char(good[40] ^ 1) + good.substr(41),
         "数据包已损坏 / the data bundle is damaged: its checksum does not match"},
        {"a count beyond its bytes, checksum right", BundleFormat::Seal("\x05"),
         "数据包内容无法解析 / the data bundle's contents do not parse (at byte 21)"},
        {"an unknown kind of value, checksum right",
         BundleFormat::Seal(std::string("\0\1H\1K\1\1K\1\x09", 10)),
         "数据包内容无法解析 / the data bundle's contents do not parse (at byte 29)"},
        {"its own bytes twice, checksum right", BundleFormat::Seal(payload + payload),
         "数据包内容无法解析 / the data bundle's contents do not parse (at byte " +
             std::to_string(good.size()) + ")"},
        {"the tables swapped", BundleFormat::Encode(swapped),
         "数据包中的表不对 / the data bundle holds the tables ItemData and HeroData, not HeroData "
         "and ItemData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case must throw BundleError with exactly this message.
        EXPECT_THROW_MSG(LoadBundle(c.bytes), BundleError, c.message);
    }
}

TEST(BundleLoad, AValueTheModelCannotUseIsRefusedByName) {
    // Every model finding follows this prefix. The finding names the table, the key, the column
    // and the reason.
    const std::string prefix =
        "数据包中有无法使用的数值 / the data bundle holds a value the model cannot use: ";
    // A case matches when its finding appears after the prefix anywhere in the message. In the
    // last case, two faults yield the first one plus a count of the rest.
    const struct {
        const char* name;
        GameBundle bundle;
        std::string finding;
    } cases[] = {
        {"a quality no tavern has", smallBundle({{"HeroQuality", i(4)}}),
         "HeroData 1 HeroQuality: 4 is not 1, 2 or 3"},
        {"a hero without hit points", smallBundle({{"initialHP", i(0)}}),
         "HeroData 1 initialHP: 0 leaves 0 hit points at level 1"},
        {"a Null the hero's loader reads", smallBundle({{"MoveSpeed", Variant()}}),
         "HeroData 1 MoveSpeed: HeroData.MoveSpeed: 空值(Null)无法转换为整数"},
        {"a growth that overflows", smallBundle({{"StrengthGrow", r(1e9)}}),
         "HeroData 1 StrengthGrow: 1000000000 per level overflows at level 25"},
        {"an item's armour that is no number", smallBundle({}, {{"ItemArmorAdd", r(INFINITY)}}),
         "ItemData 1 ItemArmorAdd: INF is not a finite number"},
        {"an item's text where the sum reads a number",
         smallBundle({}, {{"ItemAgilityAdd", Variant::text("多")}}), "ItemData 1: 数据库错误"},
        {"a negative price", smallBundle({}, {{"ItemPrice", i(-1)}}),
         "ItemData 1 ItemPrice: -1 is negative"},
        {"two faults, the first named",
         smallBundle({{"HeroQuality", i(0)}}, {{"ItemPrice", i(-1)}}),
         "HeroData 1 HeroQuality: 0 is not 1, 2 or 3 (and 1 more)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // LoadBundle must throw for every case. If it returns, the case is recorded as a
            // failure.
            LoadBundle(BundleFormat::Encode(c.bundle));
            ADD_FAILURE() << "loaded";
        } catch (const BundleError& e) {
            const std::string message = e.what();
            EXPECT_THAT(message, HasSubstr(prefix + c.finding));
            // The whole finding, even with two faults, stays on one line.
            EXPECT_THAT(message, Not(HasSubstr("\n")));
        }
    }
}

// The placeholders of places that offer nothing are no fault: the model
// never computes them.
TEST(BundleLoad, ABundleWithPlaceholdersLoadsItsRecordsAndSettings) {
    // The placeholders are still loaded as records. Hero 2 appears among the entries but is not
    // offered, and item 5 is absent from the offer.
    const LoadedBundle loaded = LoadBundle(BundleFormat::Encode(smallBundle()));
    const HeroRecords& heroes = loaded.records.game.heroes();
    ASSERT_EQ(heroes.entries().size(), 2u);
    EXPECT_TRUE(heroes.offers(1));
    EXPECT_FALSE(heroes.offers(2));
    // The column initialStrength arrives as the hero's InitialStrength field.
    EXPECT_EQ(heroes.find(1)->hero.InitialStrength, 22);
    ASSERT_EQ(loaded.records.catalogue->offered().size(), 1u);
    EXPECT_EQ(loaded.records.catalogue->offered()[0].price, 450);
    // The config pairs pass through the load unchanged.
    EXPECT_EQ(loaded.content.config, smallBundle().config);
}

}  // namespace
