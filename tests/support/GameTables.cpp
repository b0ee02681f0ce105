/*
 * Defines the full column lists of the hero and item tables, each column with a default value, and
 * builds rows and table contents from those lists. Each column list is built once in a
 * function-local static, and the public name lists are derived from them once as well. MakeRow
 * walks the columns in table order, taking the test's value where one is given and the default
 * otherwise. It then rejects any given value whose name matches no column.
 */
#include "tests/support/GameTables.h"

#include <algorithm>
#include <stdexcept>

namespace {

// One table column: its name and the cell a row gets when the test gives no value for it.
struct Column {
    std::string name;
    Variant defaultValue;
};

const Variant kInteger = Variant::integer(0);
const Variant kReal = Variant::real(0.0);
const Variant kText = Variant::text("");
// Default for the two availability columns: 1 rather than 0, so that a row with no value named
// there counts as offered.
const Variant kOffered = Variant::integer(1);

std::vector<Column> MakeHeroColumns() {
    std::vector<Column> columns = {
        {"HeroSN", kInteger},
        {"Available", kOffered},
        {"HeroName", kText},
        {"HeroNameEn", kText},
        {"HeroTitleEn", kText},
        {"HeroTitleCN", kText},
        {"HeroQuality", kInteger},
        {"HeroStory", kText},
        {"initialStrength", kInteger},
        {"initialAgility", kInteger},
        {"initialIntelligence", kInteger},
        {"StrengthGrow", kReal},
        {"AgilityGrow", kReal},
        {"IntelligenceGrow", kReal},
        {"initialHP", kInteger},
        {"initialMP", kInteger},
        {"initialArmor", kReal},
        {"initialDef", kInteger},
        {"initialDamage1", kInteger},
        {"initialDamage2", kInteger},
        {"MoveSpeed", kInteger},
        {"BaseAttackTime", kReal},
        {"AttackRange", kInteger},
        {"MissileSpeed", kInteger},
        {"AttackAnimation", kText},
        {"CastingAnimation", kText},
        {"SightRange", kText},
        {"basicHpRegain", kReal},
        {"basicMpRegain", kReal},
    };
    // Skills 1 to 3 have four level texts, skill 4 three.
    for (int skill = 1; skill <= 4; ++skill) {
        // For skill 2 this adds Skill2Name, Skill2Introduce and Skill2Note, then Skill2Level1 to
        // Skill2Level4. Skill 4 stops at Skill4Level3. That adds 12 + 15 = 27 columns to the 29
        // listed above, 56 in all.
        const std::string prefix = "Skill" + std::to_string(skill);
        for (const char* part : {"Name", "Introduce", "Note"})
            columns.push_back({prefix + part, kText});
        for (int level = 1; level <= (skill == 4 ? 3 : 4); ++level)
            columns.push_back({prefix + "Level" + std::to_string(level), kText});
    }
    return columns;
}

const std::vector<Column>& HeroColumns() {
    // Built on the first call and kept, so every hero row and HeroRowColumns share one order.
    static const std::vector<Column> columns = MakeHeroColumns();
    return columns;
}

const std::vector<Column>& ItemColumns() {
    static const std::vector<Column> columns = {
        {"ItemSN", kInteger},
        {"ItemAvailable", kOffered},
        {"ItemSKey", kText},
        {"ItenNameCN", kText},
        {"ItemNameEN", kText},
        {"ItemPrice", kInteger},
        {"ItemFunction", kText},
        {"ItemBuilt", kText},
        {"ItemStrengthAdd", kInteger},
        {"ItemAgilityAdd", kInteger},
        {"ItemIntelligenceAdd", kInteger},
        {"ItemAttackAddA", kInteger},
        {"ItemHPAdd", kInteger},
        {"ItemMPAdd", kInteger},
        {"ItemAttackSpeedAdd", kInteger},
        {"ItemHPRegainA", kReal},
        {"ItemMPRegainA", kReal},
        {"ItemArmorAdd", kReal},
    };
    return columns;
}

std::vector<std::string> NamesOf(const std::vector<Column>& columns) {
    std::vector<std::string> names;
    for (const auto& column : columns) names.push_back(column.name);
    return names;
}

std::vector<Variant> MakeRow(const std::vector<Column>& columns, const RowValues& values) {
    std::vector<Variant> row;
    // Counts the given values that matched a column. Column names and map keys are both unique, so
    // a count below values.size() means at least one name matches no column.
    std::size_t used = 0;
    for (const auto& column : columns) {
        const auto given = values.find(column.name);
        row.push_back(given == values.end() ? column.defaultValue : given->second);
        used += given != values.end();
    }
    // The search for the unknown name runs only on a mismatch. For example, {"HeroSN", "Strength"}
    // matches one of its two values, so the loop reaches "Strength" and throws with that name.
    if (used != values.size())
        for (const auto& entry : values)  // a structured binding clang 14 cannot capture
            if (std::none_of(columns.begin(), columns.end(),
                             [&](const Column& c) { return c.name == entry.first; }))
                throw std::invalid_argument("no such game-table column: " + entry.first);
    return row;
}

}  // namespace

const std::vector<std::string>& HeroRowColumns() {
    // Same order as HeroColumns, so these names line up cell for cell with rows from HeroRow.
    static const std::vector<std::string> names = NamesOf(HeroColumns());
    return names;
}

const std::vector<std::string>& ItemRowColumns() {
    static const std::vector<std::string> names = NamesOf(ItemColumns());
    return names;
}

std::vector<Variant> HeroRow(const RowValues& values) {
    return MakeRow(HeroColumns(), values);
}

std::vector<Variant> ItemRow(const RowValues& values) {
    return MakeRow(ItemColumns(), values);
}

TableContent HeroTable(std::vector<std::vector<Variant>> rows) {
    // Rows made by HeroRow have one cell per name in HeroRowColumns; other rows are passed on
    // unchecked.
    return {"HeroData", HeroRowColumns(), std::move(rows)};
}

TableContent ItemTable(std::vector<std::vector<Variant>> rows) {
    return {"ItemData", ItemRowColumns(), std::move(rows)};
}
