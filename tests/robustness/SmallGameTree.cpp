/*
 * Builds the small game's database tables and data files from serial numbers alone, so every run
 * writes the same tree. Tables makes 108 hero rows and 144 item rows through Hero and Item; Write
 * stores them in the fixture's database and then calls WriteFiles for portraits, skill icons,
 * figures, item and other pictures and the skill-list texts. Heroes at places 10–12 get Available
 * 0 in their row and no pictures, both decided by the same place formula.
 */
#include "tests/robustness/SmallGameTree.h"

#include "data/DataPaths.h"
#include "data/store/Gbk.h"
#include "tests/support/GameTables.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/VariantValues.h"

namespace SmallGame {

namespace {

constexpr int kSkills = 4;
// Skill-list texts 1–10 all belong to hero 15, which the static_assert in WriteFiles ties to this
// constant.
constexpr int kSkillListTexts = 10;  // the combined skills of hero 15
constexpr int kSkillListHero = 15;
constexpr const char* kOtherPictures[] = {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "my.jpg"};

using namespace variant_values;

// Values spread over realistic ranges by the serial number alone, so two
// runs write the same tree.
std::vector<Variant> Hero(int sn) {
    // Place within a 12-place tavern: hero 22 is place 10 and not offered, hero 21 is place 9 and
    // offered.
    const int place = (sn - 1) % 12 + 1;
    // Each attribute cycles with its own modulus; hero 15 gets strength 14 + 4 = 18, agility 12 +
    // 2 = 14, and attack range 128 with missile speed 0 because 15 is odd.
    RowValues v{
        {"HeroSN", I(sn)},
        {"Available", I(place <= kPlacesOffered ? 1 : 0)},
        {"HeroName", T("英雄" + std::to_string(sn))},
        {"HeroNameEn", T("Hero " + std::to_string(sn))},
        {"HeroQuality", I(HeroQuality(sn))},
        {"HeroStory", T("从前有一位英雄。")},
        {"initialStrength", I(14 + sn % 11)},
        {"initialAgility", I(12 + sn % 13)},
        {"initialIntelligence", I(13 + sn % 9)},
        {"StrengthGrow", R(1.5 + (sn % 7) * 0.25)},
        {"AgilityGrow", R(1.2 + (sn % 5) * 0.35)},
        {"IntelligenceGrow", R(1.4 + (sn % 6) * 0.3)},
        {"initialHP", I(400 + sn * 3)},
        {"initialMP", I(200 + sn * 2)},
        {"initialArmor", R(1.5 + (sn % 4) * 0.7)},
        {"initialDef", I(sn % 4)},
        {"initialDamage1", I(30 + sn % 17)},
        {"initialDamage2", I(40 + sn % 19)},
        {"MoveSpeed", I(280 + sn % 6 * 5)},
        {"BaseAttackTime", R(1.7)},
        {"AttackRange", I(sn % 2 ? 128 : 600)},
        {"MissileSpeed", I(sn % 2 ? 0 : 900)},
        {"AttackAnimation", T("0.3/0.5")},
        {"CastingAnimation", T("0.5/0.5")},
        {"SightRange", T("1800/800")},
        {"basicHpRegain", R(0.25)},
        {"basicMpRegain", R(0.01)},
    };
    // Adds a name and a first-level text for each of the four skills under the keys Skill1 to
    // Skill4.
    for (int skill = 1; skill <= kSkills; ++skill) {
        const std::string prefix = "Skill" + std::to_string(skill);
        v[prefix + "Name"] = T("技能" + std::to_string(skill));
        v[prefix + "Level1"] = T("等级一");
    }
    return HeroRow(v);
}

std::vector<Variant> Item(int sn) {
    // An item adds at most one main attribute, chosen by sn % 4: item 8 gives strength 8 % 9 = 8,
    // item 9 agility 9 % 11 = 9. Every fifth item has "-" as its ItemSKey and the others a letter,
    // item 3 getting 'D'.
    return ItemRow({
        {"ItemSN", I(sn)},
        {"ItemSKey", T(sn % 5 ? std::string(1, static_cast<char>('A' + sn % 26)) : "-")},
        {"ItenNameCN", T("物品" + std::to_string(sn))},
        {"ItemNameEN", T("Item " + std::to_string(sn))},
        {"ItemPrice", I(sn * 35)},
        {"ItemFunction", T("效果")},
        {"ItemBuilt", T("配方")},
        {"ItemStrengthAdd", I(sn % 4 == 0 ? sn % 9 : 0)},
        {"ItemAgilityAdd", I(sn % 4 == 1 ? sn % 11 : 0)},
        {"ItemIntelligenceAdd", I(sn % 4 == 2 ? sn % 7 : 0)},
        {"ItemAttackAddA", I(sn % 3 == 0 ? sn % 25 : 0)},
        {"ItemHPAdd", I(sn % 6 == 0 ? 150 : 0)},
        {"ItemMPAdd", I(sn % 6 == 3 ? 100 : 0)},
        {"ItemAttackSpeedAdd", I(sn % 5 == 0 ? 15 : 0)},
        {"ItemHPRegainA", R(sn % 7 == 0 ? 2.5 : 0.0)},
        {"ItemMPRegainA", R(sn % 8 == 0 ? 50.0 : 0.0)},
        {"ItemArmorAdd", R(sn % 5 == 2 ? 3.5 : 0.0)},
    });
}

// Skill-list texts are stored as the bytes Gbk::encode returns.
std::string Encoded(const std::string& text) {
    return Gbk::encode(text).value();
}

}  // namespace

// Cycles 1, 2, 3 with the serial number: hero 15 gives 1, hero 16 gives 2.
int HeroQuality(int heroSN) {
    return heroSN % 3 + 1;
}

// Rows are built in serial-number order, and the hero table comes before the item table.
std::vector<TableContent> Tables() {
    std::vector<std::vector<Variant>> heroes;
    for (int sn = 1; sn <= kHeroes; ++sn) heroes.push_back(Hero(sn));
    std::vector<std::vector<Variant>> items;
    for (int sn = 1; sn <= kItems; ++sn) items.push_back(Item(sn));
    return {HeroTable(std::move(heroes)), ItemTable(std::move(items))};
}

void Write(const FixtureDataTree& tree) {
    tree.writeDatabase(Tables());
    WriteFiles(tree);
}

void WriteFiles(const FixtureDataTree& tree) {
    for (int sn = 1; sn <= kHeroes; ++sn) {
        // The same place test as the Available field, so only offered heroes have pictures.
        if ((sn - 1) % 12 + 1 > kPlacesOffered) continue;
        tree.writeFile(DataPaths::HeroPortrait(sn), TinyJpeg());
        // Each offered hero gets a portrait, one icon per skill and a GIF figure.
        for (int skill = 1; skill <= kSkills; ++skill)
            tree.writeFile(DataPaths::HeroSkillIcon(sn, skill), TinyJpeg());
        tree.writeFile(DataPaths::HeroFigure(sn), TinyGif());
    }
    for (int sn = 1; sn <= kItems; ++sn) tree.writeFile(DataPaths::ItemPicture(sn), TinyJpeg());
    for (const char* name : kOtherPictures)
        tree.writeFile(DataPaths::OtherPicture(name), TinyJpeg());
    // Each text has a CR-LF line break after its title and is written GBK-encoded.
    for (int n = 1; n <= kSkillListTexts; ++n)
        tree.writeFile(DataPaths::SkillListText(n),
                       Encoded("合成技能" + std::to_string(n) + "\r\n说明"));
    static_assert(kSkillListHero == 15, "DataPaths::SkillListText names hero 15's folder");
}

const std::string& TinyJpeg() {
    // Built on the first call and shared afterwards: 4 × 4 pixels of one colour.
    static const std::string bytes = FilledPictureBytes(4, 4, Qt::darkCyan);
    return bytes;
}

const std::string& TinyGif() {
    // GIF89a, 1 × 1 pixel, a two-colour table, one image block.
    static const std::string bytes(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
        "!\xf9\x04\x01\x00\x00\x00\x00"
        ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        43);
    // The length 43 is passed because the literal contains zero bytes, at which a constructor
    // without a length would stop.
    return bytes;
}

}  // namespace SmallGame
