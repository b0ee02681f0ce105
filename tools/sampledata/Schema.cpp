/*
 * Describes the two sample tables, heroes and items, that the sample-data tools read by. Each
 * table is built on the first call to heroTable or itemTable as a function-local static, so the
 * returned reference stays valid for the rest of the program. Its column list comes from
 * heroColumns or itemColumns and never includes the key column. find looks a column up by name,
 * and fileNameFor turns a group number into the file name that holds that group's rows.
 */
#include "tools/sampledata/Schema.h"

#include <QString>

namespace SampleSchema {

namespace {

constexpr int kHeroCount = 108;      // nine taverns of twelve places
constexpr int kItemCount = 144;      // twelve shops of twelve places
constexpr int kPlacesPerGroup = 12;  // places of one tavern or one shop

std::vector<Column> heroColumns() {
    using enum ColumnType;
    std::vector<Column> columns = {
        {"Available", Truth},        {"HeroName", Text},
        {"HeroNameEn", Text},        {"HeroTitleEn", Text},
        {"HeroTitleCN", Text},       {"HeroQuality", Integer},
        {"HeroStory", Text},         {"initialStrength", Integer},
        {"initialAgility", Integer}, {"initialIntelligence", Integer},
        {"StrengthGrow", Real},      {"AgilityGrow", Real},
        {"IntelligenceGrow", Real},  {"initialHP", Integer},
        {"initialMP", Integer},      {"initialArmor", Real},
        {"initialDef", Integer},     {"initialDamage1", Integer},
        {"initialDamage2", Integer}, {"MoveSpeed", Integer},
        {"BaseAttackTime", Real},    {"AttackRange", Integer},
        {"MissileSpeed", Integer},   {"AttackAnimation", Text},
        {"CastingAnimation", Text},  {"SightRange", Text},
        {"basicHpRegain", Real},     {"basicMpRegain", Real},
    };
    // Skills 1 to 3 have four level texts, the fourth skill (the ultimate) three.
    for (int skill = 1; skill <= 4; ++skill) {
        // Yields names such as Skill1Name, Skill1Introduce, Skill1Note and Skill1Level1 to
        // Skill1Level4, and for skill 4 only up to Skill4Level3.
        const std::string prefix = "Skill" + std::to_string(skill);
        for (const char* part : {"Name", "Introduce", "Note"})
            columns.push_back({prefix + part, Text});
        // Count: skills 1 to 3 add 3 + 4 = 7 columns each, and skill 4 adds 3 + 3 = 6, so 27 skill
        // columns follow the 28 listed above, 55 columns in all.
        const int levels = skill == 4 ? 3 : 4;
        for (int level = 1; level <= levels; ++level)
            columns.push_back({prefix + "Level" + std::to_string(level), Text});
    }
    return columns;
}

std::vector<Column> itemColumns() {
    using enum ColumnType;
    return {
        {"ItemAvailable", Truth},    {"ItemSKey", Text},
        {"ItenNameCN", Text},        {"ItemNameEN", Text},
        {"ItemPrice", Integer},      {"ItemFunction", Text},
        {"ItemBuilt", Text},         {"ItemStrengthAdd", Integer},
        {"ItemAgilityAdd", Integer}, {"ItemIntelligenceAdd", Integer},
        {"ItemAttackAddA", Integer}, {"ItemHPAdd", Integer},
        {"ItemMPAdd", Integer},      {"ItemAttackSpeedAdd", Integer},
        {"ItemHPRegainA", Real},     {"ItemMPRegainA", Real},
        {"ItemArmorAdd", Real},
    };
}

}  // namespace

// Linear search that returns the first column with this name, or nullptr when there is none; the
// key column is not in the list, so find(keyColumn) returns nullptr.
const Column* Table::find(const std::string& columnName) const {
    for (const Column& c : columns) {
        if (c.name == columnName) return &c;
    }
    return nullptr;
}

// The group number is padded with '0' to at least fileNumberWidth digits: item group 3 gives
// shop03.txt, hero group 9 gives tavern9.txt, and a wider number is not cut.
std::string Table::fileNameFor(int group) const {
    return QString::fromStdString(filePattern)
        .arg(group, fileNumberWidth, 10, QLatin1Char('0'))
        .toStdString();
}

// The fields are in Table's declaration order; with 12 rows per file, groupCount is 108 / 12 = 9
// tavern files.
const Table& heroTable() {
    static const Table table{"HeroData", "HeroSN",        "Available",    heroColumns(),
                             kHeroCount, kPlacesPerGroup, "tavern%1.txt", 1};
    return table;
}

// Width 2 for the shop numbers; 144 / 12 gives 12 shop files.
const Table& itemTable() {
    static const Table table{"ItemData", "ItemSN",        "ItemAvailable", itemColumns(),
                             kItemCount, kPlacesPerGroup, "shop%1.txt",    2};
    return table;
}

const char* typeName(ColumnType type) {
    switch (type) {
        case ColumnType::Integer:
            return "integer";
        case ColumnType::Real:
            return "real";
        case ColumnType::Text:
            return "text";
        case ColumnType::Truth:
            return "truth value";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

}  // namespace SampleSchema
