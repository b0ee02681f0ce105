/*
 * Describes every main-window control as one ControlSpec row, giving name, kind, parent, place,
 * texts, font, colour, tag and flags. Form1Layout appends the groups in a fixed order, and that
 * order is the stacking order the factory builds them in, so moving a row changes which control is
 * drawn on top. Tags set here are what the handlers read back to tell the members of a group
 * apart: taverns, portraits, shops, level buttons and extra inputs. The captions set here are
 * placeholders that start-up and the hero drawing later overwrite.
 */
#include "ui/windows/Unit1Layout.h"

#include <iterator>

#include "data/Settings.h"
#include "model/GameLimits.h"
#include "model/StorefrontNames.h"

namespace {

using K = ControlKind;
using H = HintSwitch;
using namespace Colors;

// The title ends where the first tavern button begins (x = 168); our hei
// face is a little wider than the classic one, so its letters stand closer.
constexpr FontSpec kHei20{Face::Hei, 20, false, -1};
// Each font serves one group: kNavy16 the summary title, kFangSong24Bold the detail name,
// kLevelFont the level figure, kHei15Bold the hit-point and mana boxes, kSong12 the extra-bonus
// row, and kShopFont the shop buttons.
constexpr FontSpec kNavy16{Face::MsSansSerif, 16, false};
constexpr FontSpec kFangSong24Bold{Face::FangSong, 24, true};
constexpr FontSpec kLevelFont{Face::MsSansSerif, 13, true};
constexpr FontSpec kHei15Bold{Face::Hei, 15, true};
constexpr FontSpec kSong12{Face::Song, 12, false};
constexpr FontSpec kShopFont{Face::MsSansSerif, 11, false};

constexpr int kGridStep = 56;  // portraits and items stand 56 px apart
// 49-pixel pictures on a 56-pixel step leave a 7-pixel gap between neighbours.
constexpr int kGridSide = 49;

// Placeholder shown until start-up fills the control in.
const char* const kValue = "0";

// A 4-column (or 2-column) grid of 49×49 pictures inside a group box.
void AddGrid(std::vector<ControlSpec>& rows, const char* prefix, const char* parent, int count,
             int columns, int firstTag, unsigned flags, H showHint) {
    // Controls are numbered from 1; for example, with four columns, p = 6 gives column 1 and row
    // 1, so the picture sits at x = 8 + 56 = 64, y = 16 + 56 = 72, with tag firstTag + 6.
    for (int p = 1; p <= count; ++p) {
        const int column = (p - 1) % columns, row = (p - 1) / columns;
        rows.push_back(
            {.name = prefix + std::to_string(p),
             .kind = K::Picture,
             .parent = parent,
             .place = {8 + kGridStep * column, 16 + kGridStep * row, kGridSide, kGridSide},
             .showHint = showHint,
             .tag = firstTag + p,
             .flags = kStretched | kHandCursor | flags});
    }
}

// The title, the version and author labels, the rule line, the hero picture, the attack and armour
// icons, the attribute icon and the author portrait; the icons' pictures are set by the window's
// constructor.
void AddHeader(std::vector<ControlSpec>& rows) {
    rows.insert(
        rows.end(),
        {
            {.name = "Label1",
             .place = {64, 8},
             .caption = "Vexlo模拟器",
             .hint = "作者: Quenvik (远星论坛)",
             .showHint = H::On,
             .font = kHei20,
             .color = kBlue},
            {.name = "Label2",
             .place = {64, 33},
             .caption = "Vexlo 6.68c",
             .hint = "获取最新版本中文地图",
             .showHint = H::On,
             .flags = kHandCursor},
            {.name = "Shape1", .kind = K::Shape, .place = {0, 264, 812, 1}, .color = kBlack},
            {.name = "imgHero",
             .kind = K::Picture,
             .place = {16, 272, 120, 120},
             .flags = kStretched},
            {.name = "imgGongjili",
             .kind = K::Picture,
             .place = {144, 306, 25, 25},
             .flags = kStretched},
            {.name = "imgHujia",
             .kind = K::Picture,
             .place = {144, 358, 25, 25},
             .flags = kStretched},
            {.name = "imgHeroAttr2",
             .kind = K::Picture,
             .place = {288, 336, 25, 25},
             .hint = "智力英雄",
             .showHint = H::On,
             .flags = kStretched},
            {.name = "labelMe",
             .place = {64, 48, 105, 13},
             .caption = "程序By Quenvik",
             .hint = "到作者的远星论坛主页看看，新版程序都在那里发布",
             .showHint = H::On,
             .flags = kFixedSize | kHandCursor},
            {.name = "Shape2", .kind = K::Shape, .place = {8, 415, 425, 44}, .color = kYellow},
            {.name = "imgMyFace",
             .kind = K::Picture,
             .place = {1, 5, 60, 60},
             .showHint = H::Off,
             .flags = kStretched},
        });
}

// One button per tavern along the top, followed by the portrait grid that the selected tavern
// fills.
void AddTaverns(std::vector<ControlSpec>& rows) {
    // Captions and hints: the model's names (model/StorefrontNames.h).
    struct Pub {
        int x;
        std::optional<Rgb> color;
    };
    // Each entry gives a button's x position and optional font colour; nullopt leaves the default
    // colour.
    const Pub pubs[] = {
        {168, std::nullopt}, {239, std::nullopt}, {310, std::nullopt},
        {384, kNavy},        {456, kNavy},        {528, kNavy},
        {602, kBlack},       {673, std::nullopt}, {744, std::nullopt},
    };
    // Keeps the position table and the model's tavern count in step at compile time.
    static_assert(std::size(pubs) == GameLimits::kTaverns);
    for (int tavern = 1; tavern <= GameLimits::kTaverns; ++tavern) {
        const Pub& pub = pubs[tavern - 1];
        const TavernName& named = TavernNameOf(tavern);
        // The tag is offset by the tavern tag base, so handlers can tell tavern buttons from other
        // tagged controls.
        rows.push_back({.name = "bbtnPub" + std::to_string(tavern),
                        .kind = K::BitButton,
                        .place = {pub.x, 8, 65, 57},
                        .caption = std::string(named.name),
                        .hint = std::string(named.hint),
                        .showHint = H::On,
                        .color = pub.color,
                        .tag = GameLimits::kTavernTagBase + tavern,
                        .flags = kHandCursor});
    }
    // 241 pixels wide: four columns end at 8 + 56 × 3 + 49 = 225.
    rows.push_back({.name = "gboxPub", .kind = K::GroupBox, .place = {8, 68, 241, 189}});
    // The portrait grid's tags start after kPortraitTagBase, and its tooltips are switched on.
    AddGrid(rows, "imgHeroFace", "gboxPub", GameLimits::kPlaces, 4, GameLimits::kPortraitTagBase, 0,
            H::On);
}

// The summary tab; its "imgHeroFace", with no number, is a different control from the grid's
// imgHeroFace1 onwards, and showInfo puts the hero's story in its tooltip.
void AddSummarySheet(std::vector<ControlSpec>& rows) {
    const char* s = "TabSheet1";
    rows.insert(rows.end(), {
                                {.name = "imgHeroFace",
                                 .kind = K::Picture,
                                 .parent = s,
                                 .place = {32, 26, 57, 57},
                                 .flags = kStretched},
                                {.name = "stxtName2",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {137, 32, 121, 33},
                                 .caption = "英雄名称",
                                 .flags = kFixedSize | kCentred},
                                {.name = "stxtTitle1",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {152, 8, 97, 24},
                                 .caption = "称号",
                                 .font = kNavy16,
                                 .color = kNavy,
                                 .flags = kFixedSize | kCentred},
                                {.name = "StaticText5",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {128, 70},
                                 .caption = "力量"},
                                {.name = "StaticText6",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {128, 100},
                                 .caption = "敏捷"},
                                {.name = "StaticText7",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {128, 130},
                                 .caption = "智力"},
                                {.name = "StaticText8",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {216, 70},
                                 .caption = "攻击力"},
                                {.name = "StaticText9",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {216, 130},
                                 .caption = "射程"},
                                {.name = "StaticText10",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {216, 100},
                                 .caption = "护甲"},
                                {.name = "stxtStre1",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {168, 70},
                                 .caption = kValue},
                                {.name = "stxtAgil1",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {168, 100},
                                 .caption = kValue},
                                {.name = "stxtInte1",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {168, 130},
                                 .caption = kValue},
                                {.name = "stxtAtak1",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {264, 70},
                                 .caption = kValue},
                                {.name = "stxtAtakRnge1",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {264, 130},
                                 .caption = kValue},
                                {.name = "stxtArmr00",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {264, 100},
                                 .caption = kValue},
                                {.name = "stxtHpMp",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {40, 96},
                                 .caption = "0/0",
                                 .hint = "初始Hp/Mp",
                                 .color = kBlue},
                            });
}

// The detail tab: the name, twelve labels with their twelve values, the hidden export memo, the
// side label and the save button.
void AddDetailSheet(std::vector<ControlSpec>& rows) {
    const char* s = "TabSheet2";
    rows.insert(rows.end(), {
                                {.name = "imgHeroAttr",
                                 .kind = K::Picture,
                                 .parent = s,
                                 .place = {16, 8, 30, 30},
                                 .flags = kAutoSize},
                                {.name = "stxtTitle3",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {112, 8},
                                 .caption = "英雄名",
                                 .font = kFangSong24Bold,
                                 .color = kBlue},
                            });
    // Twelve label texts in four rows of three, read row by row in the
    // stacking order StaticText12 … StaticText23.
    struct Label {
        const char* name;
        int x, y;
        const char* caption;
    };
    // The x positions 64, 200 and 344 are the three columns, and the y positions 40 to 112 the
    // four rows.
    const Label labels[] = {
        {"StaticText12", 64, 40, "攻击力"},        {"StaticText13", 64, 64, "力量"},
        {"StaticText14", 64, 88, "敏捷"},          {"StaticText15", 64, 112, "智力"},
        {"StaticText16", 200, 40, "起始护甲"},     {"StaticText17", 200, 64, "移动速度"},
        {"StaticText18", 200, 88, "射程"},         {"StaticText19", 200, 112, "射速"},
        {"StaticText20", 344, 40, "攻击前/后摇"},  {"StaticText21", 344, 64, "施法前/后摇"},
        {"StaticText22", 344, 88, "基础攻击间隔"}, {"StaticText23", 344, 112, "白天/夜间视野"},
    };
    for (const Label& l : labels)
        rows.push_back({.name = l.name,
                        .kind = K::StaticText,
                        .parent = s,
                        .place = {l.x, l.y},
                        .caption = l.caption});
    struct Value {
        const char* name;
        int x, y;
        H showHint;
    };
    // The values sit to the right of their labels at x 112, 264 and 440; only the missile-speed
    // value has its tooltip switched off.
    const Value values[] = {
        {"stxtAtak2", 112, 40, H::Inherit},     {"stxtArmr01", 264, 40, H::Inherit},
        {"stxtStre2", 112, 64, H::Inherit},     {"stxtAgil2", 112, 88, H::Inherit},
        {"stxtInte2", 112, 112, H::Inherit},    {"stxtMoveSped", 264, 64, H::Inherit},
        {"stxtAtakRnge2", 264, 88, H::Inherit}, {"stxtMislSped", 264, 112, H::Off},
        {"stxtAtakAnim", 440, 40, H::Inherit},  {"stxtCastAnim", 440, 64, H::Inherit},
        {"stxtAtakTime0", 440, 88, H::Inherit}, {"stxtsigh", 440, 112, H::Inherit},
    };
    for (const Value& v : values)
        rows.push_back({.name = v.name,
                        .kind = K::StaticText,
                        .parent = s,
                        .place = {v.x, v.y},
                        .caption = kValue,
                        .showHint = v.showHint});
    // memoSave is hidden and only holds the text of the last export, while bbtnSave starts the
    // export.
    rows.insert(rows.end(), {
                                {.name = "memoSave",
                                 .kind = K::Memo,
                                 .parent = s,
                                 .place = {8, 64, 41, 49},
                                 .flags = kHidden},
                                {.name = "stxtTeam",
                                 .kind = K::StaticText,
                                 .parent = s,
                                 .place = {272, 8},
                                 .caption = "阵营",
                                 .color = kGrey},
                                {.name = "bbtnSave",
                                 .kind = K::BitButton,
                                 .parent = s,
                                 .place = {328, 140, 145, 17},
                                 .caption = "保存信息"},
                            });
}

void AddSkillSheets(std::vector<ControlSpec>& rows) {
    // The lines are separated by "\r"; the notice stays in skill 1's left memo until showInfo
    // replaces the memo's lines.
    const std::string notice =
        "程序数据出现问题，部分内容无法显示。\r请到作者主页重新下载程序：\r" +
        CurrentSettings().downloadUrl;
    for (int skill = 1; skill <= 4; ++skill) {
        // Skill n lives on TabSheet n + 2, matching kSkillPanels in the hero drawing.
        const std::string sheet = "TabSheet" + std::to_string(skill + 2);
        const std::string n = std::to_string(skill);
        // Every right memo scrolls and is flat, and only skill 4's right memo is read-only as
        // well.
        const unsigned rightFlags = kVScroll | kFlat | (skill == 4 ? unsigned{kReadOnly} : 0u);
        rows.insert(rows.end(), {
                                    {.name = "imgSkillface" + n,
                                     .kind = K::Picture,
                                     .parent = sheet,
                                     .place = {8, 8, 41, 41},
                                     .flags = kStretched},
                                    {.name = "memoSkill" + n + "1",
                                     .kind = K::Memo,
                                     .parent = sheet,
                                     .place = {56, 0, 241, 153},
                                     .caption = skill == 1 ? notice : "",
                                     .flags = kVScroll | kFlat | kReadOnly},
                                    {.name = "memoSkill" + n + "2",
                                     .kind = K::Memo,
                                     .parent = sheet,
                                     .place = {304, 0, 225, 153},
                                     .flags = rightFlags},
                                });
    }
    // The skill-list button sits on the fourth skill's tab.
    rows.push_back({.name = "bbtnInvoke",
                    .kind = K::BitButton,
                    .parent = "TabSheet6",
                    .place = {0, 72, 57, 25},
                    .caption = "技能列表"});
}

// The tab control comes first, then its six tabs, and then the controls parented to those tabs.
void AddPages(std::vector<ControlSpec>& rows) {
    rows.push_back({.name = "PageControl1",
                    .kind = K::PageControl,
                    .place = {256, 72, 553, 185},
                    .showHint = H::On});
    const char* tabCaptions[] = {"英雄", "详细信息", "技能一", "技能二", "技能三", "技能四"};
    // Only the detail tab has its tooltips switched on; the others inherit from the tab control.
    for (int i = 0; i < 6; ++i)
        rows.push_back({.name = "TabSheet" + std::to_string(i + 1),
                        .kind = K::TabSheet,
                        .parent = "PageControl1",
                        .caption = tabCaptions[i],
                        .showHint = i == 1 ? H::On : H::Inherit});
    AddSummarySheet(rows);
    AddDetailSheet(rows);
    AddSkillSheets(rows);
}

// The level buttons carry tags -1 and 1, which bbtnHeroLvlClick passes to stepLevel as the step,
// so "<" lowers the level and ">" raises it.
void AddStatistics(std::vector<ControlSpec>& rows) {
    rows.insert(
        rows.end(),
        {
            {.name = "bbtnHeroLvl1",
             .kind = K::Button,
             .place = {184, 272, 17, 17},
             .caption = "<",
             .hint = "等级降低",
             .showHint = H::On,
             .tag = -1},
            {.name = "bbtnHeroLvl2",
             .kind = K::Button,
             .place = {336, 272, 17, 17},
             .caption = ">",
             .hint = "等级增加",
             .showHint = H::On,
             .tag = 1},
            {.name = "StatusBar1", .kind = K::StatusBar, .place = {0, 530, 821, 19}},
            {.name = "StaticText2", .kind = K::StaticText, .place = {240, 272}, .caption = "等级"},
            {.name = "stxtLvl",
             .kind = K::StaticText,
             .place = {296, 272},
             .caption = "1",
             .hint = "当前等级",
             .showHint = H::On,
             .font = kLevelFont,
             .color = kBlue},
            {.name = "StaticText4",
             .kind = K::StaticText,
             .place = {184, 312},
             .caption = "攻击力"},
            {.name = "stxtAtak", .kind = K::StaticText, .place = {240, 312}, .caption = kValue},
            {.name = "StaticText24", .kind = K::StaticText, .place = {184, 368}, .caption = "护甲"},
            {.name = "stxtArmr",
             .kind = K::StaticText,
             .place = {240, 368},
             .caption = kValue,
             .showHint = H::Off},
            {.name = "StaticText26", .kind = K::StaticText, .place = {328, 304}, .caption = "力量"},
            {.name = "StaticText28", .kind = K::StaticText, .place = {328, 384}, .caption = "智力"},
            {.name = "stxtStreX", .kind = K::StaticText, .place = {400, 304}, .caption = kValue},
            {.name = "stxtAgilX", .kind = K::StaticText, .place = {400, 344}, .caption = kValue},
            {.name = "stxtInteX", .kind = K::StaticText, .place = {400, 384}, .caption = kValue},
            {.name = "gboxShop",
             .kind = K::GroupBox,
             .place = {576, 272, 233, 185},
             .caption = "商店"},
        });
    // The shop's item grid has tags 1 onward and tooltips switched off.
    AddGrid(rows, "imgItemFace", "gboxShop", GameLimits::kPlaces, 4, 0, 0, H::Off);
    // The inventory box's caption is replaced by the inventory text that showStats computes.
    rows.push_back({.name = "gboxItem",
                    .kind = K::GroupBox,
                    .place = {448, 272, 121, 185},
                    .caption = "物品栏",
                    .showHint = H::On});
    // The inventory uses two columns and starts hidden; six slots, for example, give rows at y 16,
    // 72 and 128, the last ending at 177, inside the box's height of 185.
    AddGrid(rows, "imgItem", "gboxItem", GameLimits::kInventorySlots, 2, 0, kHidden, H::Inherit);
}

// Adds shops first to last only, so the caller can split the row across the stacking order.
void AddShops(std::vector<ControlSpec>& rows, int first, int last) {
    // Captions: the model's names (model/StorefrontNames.h).
    struct Shop {
        int x;
        std::optional<Rgb> color;
    };
    // Each entry gives a shop button's x position and optional font colour.
    const Shop shops[] = {
        {8, std::nullopt},   {73, std::nullopt},  {144, std::nullopt}, {209, std::nullopt},
        {280, kNavy},        {345, kNavy},        {410, kNavy},        {475, kNavy},
        {540, kNavy},        {605, kNavy},        {680, std::nullopt}, {745, kBlack},
    };
    // Keeps the position table and the model's shop count in step.
    static_assert(std::size(shops) == GameLimits::kShops);
    for (int shop = first; shop <= last; ++shop) {
        const Shop& s = shops[shop - 1];
        // Tags are offset by the shop tag base; the captions come from the model's shop names.
        rows.push_back({.name = "bbtnShop" + std::to_string(shop),
                        .kind = K::BitButton,
                        .place = {s.x, 464, 61, 57},
                        .caption = std::string(ShopNameOf(shop).name),
                        .font = kShopFont,
                        .color = s.color,
                        .tag = GameLimits::kShopTagBase + shop,
                        .flags = kHandCursor});
    }
}

// The agility label, then the row of six extra-bonus inputs, each with its text label.
void AddExtraRow(std::vector<ControlSpec>& rows) {
    // Labels whose tooltips start-up writes carry a placeholder until then.
    auto label = [](const char* name, Place place, const char* caption, bool hinted = false,
                    unsigned flags = 0) {
        // A hinted label carries a placeholder tooltip with its display switched on, while other
        // labels inherit the switch.
        return ControlSpec{.name = name,
                           .kind = K::StaticText,
                           .place = place,
                           .caption = caption,
                           .hint = hinted ? "附加属性" : "",
                           .showHint = hinted ? H::On : H::Inherit,
                           .font = kSong12,
                           .flags = flags};
    };
    // All inputs are 25 × 17 at y = 438 and start at "0"; tags 1 to 6 follow kExtraInputs, and
    // editExtraChange maps tag - 1 to the Build::Extra it sets.
    auto input = [](const char* name, int x, int tag) {
        return ControlSpec{
            .name = name, .kind = K::Edit, .place = {x, 438, 25, 17}, .caption = "0", .tag = tag};
    };
    // StaticText30, the agility label of the statistics area, is added here and not with the other
    // two attribute labels, which puts it later in the stacking order.
    rows.insert(
        rows.end(),
        {
            {.name = "StaticText30", .kind = K::StaticText, .place = {328, 344}, .caption = "敏捷"},
            label("StaticText1", {15, 439}, "力量"),
            {.name = "StaticText43",
             .kind = K::StaticText,
             .place = {24, 421},
             .caption = "附加属性:",
             .showHint = H::On,
             .font = kSong12,
             .color = kPurple},
            input("editExtraStre", 40, 1),
            label("StaticText3", {72, 439}, "敏捷"),
            input("editExtraAgil", 96, 2),
            label("StaticText11", {128, 439}, "智力"),
            input("editExtraInte", 152, 3),
            label("StaticText25", {184, 439}, "护甲", true),
            input("editExtraArmr", 208, 4),
            label("StaticText40", {240, 439}, "基础攻击力", true),
            input("editExtraAtak", 304, 5),
            label("StaticText42", {329, 441}, "%"),
            input("editExtraAtakB", 386, 6),
            label("StaticText29", {415, 439, 16, 17}, "点", false, kFixedSize),
            label("StaticText27", {344, 440}, "攻击力", true),
        });
}

}  // namespace

// The order of these calls is the stacking order of the whole window.
std::vector<ControlSpec> Form1Layout() {
    std::vector<ControlSpec> rows;
    AddHeader(rows);
    AddTaverns(rows);
    AddPages(rows);
    AddStatistics(rows);
    // All shops except the last go in before the hit-point and mana boxes; the last one follows
    // them, and the Shops table leaves bbtnShop12 out.
    AddShops(rows, 1, GameLimits::kShops - 1);
    // Left-aligned like every static text: the mana box overlaps the right
    // part of the hit-point box, so a centred four-digit figure would hide.
    rows.insert(rows.end(), {
                                {.name = "stxtHPX",
                                 .kind = K::StaticText,
                                 .place = {32, 396, 67, 19},
                                 .caption = kValue,
                                 .hint = "生命值",
                                 .showHint = H::On,
                                 .font = kHei15Bold,
                                 .color = kGreen,
                                 .flags = kFixedSize,
                                 .background = kButtonFace},
                                {.name = "stxtMPX",
                                 .kind = K::StaticText,
                                 .place = {80, 396, 67, 19},
                                 .caption = kValue,
                                 .hint = "魔法值",
                                 .showHint = H::On,
                                 .font = kHei15Bold,
                                 .color = kBlue,
                                 .flags = kFixedSize,
                                 .background = kInactiveBorder},
                            });
    // The last shop button is added after the hit-point and mana boxes.
    AddShops(rows, GameLimits::kShops, GameLimits::kShops);
    // The extra row comes last, so its labels and inputs are drawn above everything before them.
    AddExtraRow(rows);
    return rows;
}
