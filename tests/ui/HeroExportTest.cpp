/*
 * Checks the hero export. HeroExportLines turns a hero record, the detail tab's captions and a
 * moment into text lines, and SaveExportFile writes those lines as one GBK file named after the
 * hero, with CR LF after each line. The fixture fills a hero whose values hold a tab, empty texts
 * and CR LF, lone LF and lone CR breaks. It also fills a RecordingSurface with the captions the
 * export reads. CreateExportDirectory runs before SaveExportFile, and the fixed moment keeps the
 * timestamp line the same in every run.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <fstream>
#include <iterator>

#include "data/store/Gbk.h"
#include "model/files/ExportTimestamp.h"
#include "model/files/ExportWriter.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/ui/RecordingSurface.h"
#include "ui/windows/HeroExport.h"

namespace {

// Fixed so that the third line always equals ExportTimestamp(kAfternoon), whatever the clock says.
const QDateTime kAfternoon(QDate(2024, 3, 9), QTime(14, 5, 7));

// Binary mode keeps CR LF pairs as written. A file that cannot be opened reads as an empty string,
// which then fails the comparison.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A hero with a tab inside a value, empty skill texts and skill texts broken
// by CR LF, a lone LF and a lone CR, and the detail tab as ShowInfo left it.
class HeroExport : public ::testing::Test {
protected:
    void SetUp() override {
        hero.HeroName = "霜语者";
        hero.HeroNameEn = "Frost\tSpeaker";
        hero.HeroTitleCN = "北境巫师";
        hero.HeroTitleEn = "Northern Wizard";
        // Rows are skills 1 to 4. Columns are name, introduction, note and levels 1 to 4, in the
        // same order as the pointer table below.
        const char* const skills[4][7] = {
            {"寒霜新星", "冰冷的爆发。", "", "造成50点伤害", "造成100点伤害\r\n减速20%",
             "造成150点伤害", "造成200点伤害"},
            {"冰晶护盾", "", "", "吸收100点伤害", "吸收200点伤害", "吸收300点伤害",
             "吸收400点伤害"},
            {"雪原步伐", "移动更快。", "被动技能\n不可驱散", "+5%", "+10%", "+15%", "+20%"},
            {"永冬", "召唤暴风雪。\r持续8秒", "终极技能", "每秒40点", "每秒60点", "每秒80点",
             "(未用)"},
        };
        // The last cell points at unusedLevel4, not at the hero, so the text "(未用)" never reaches
        // the export and skill 4 ends after three level lines.
        std::string* const fields[4][7] = {
            {&hero.Skill1Name, &hero.Skill1Introduce, &hero.Skill1Note, &hero.Skill1Level1,
             &hero.Skill1Level2, &hero.Skill1Level3, &hero.Skill1Level4},
            {&hero.Skill2Name, &hero.Skill2Introduce, &hero.Skill2Note, &hero.Skill2Level1,
             &hero.Skill2Level2, &hero.Skill2Level3, &hero.Skill2Level4},
            {&hero.Skill3Name, &hero.Skill3Introduce, &hero.Skill3Note, &hero.Skill3Level1,
             &hero.Skill3Level2, &hero.Skill3Level3, &hero.Skill3Level4},
            {&hero.Skill4Name, &hero.Skill4Introduce, &hero.Skill4Note, &hero.Skill4Level1,
             &hero.Skill4Level2, &hero.Skill4Level3, &unusedLevel4},
        };
        for (int k = 0; k < 4; ++k)
            for (int f = 0; f < 7; ++f) *fields[k][f] = skills[k][f];

        // Label2 feeds the version line; the other captions fill the four stat lines, each after
        // its Chinese label.
        window.captions = {
            {"Label2", "Vexlo 6.68c"},   {"stxtAtak2", "21 - 27"}, {"stxtArmr01", "1.2"},
            {"stxtAtakAnim", "0.4/0.5"}, {"stxtStre2", "18+1.6"},  {"stxtMoveSped", "295"},
            {"stxtCastAnim", "0.3/0.6"}, {"stxtAgil2", "15+1.2"},  {"stxtAtakRnge2", "600"},
            {"stxtsigh", "1800/800"},    {"stxtInte2", "24+3.0"},  {"stxtAtakTime0", "1.70"},
            {"stxtMislSped", "900"},
        };
    }

    CHero hero;
    std::string unusedLevel4;
    RecordingSurface window;
};

TEST_F(HeroExport, FileHoldsTheLinesInGbkWithCrLfAfterEveryLine) {
    // Every break inside a value, whether CR LF, lone LF or lone CR, becomes a line of its own.
    // Skill 2's empty introduction and note stay as empty lines, one empty line parts the skills,
    // and nothing follows the last level line.
    const std::string expectedText =
        "----------K.V.R.Z----------\r\n"
        "VEXLO版本:Vexlo 6.68c\r\n" +
        ExportTimestamp(kAfternoon) + "\r\n" +
        "---------------------------\r\n"
        "霜语者\t\tFrost\tSpeaker\r\n"
        "北境巫师\t\tNorthern Wizard\r\n"
        "初始攻击力: 21 - 27\t\t|初始护甲:1.2\t\t\t\t|攻击前/后摇:0.4/0.5\r\n"
        "力量:18+1.6\t\t\t\t|移动速度:295\t\t\t\t|施法前/后摇摆:0.3/0.6\r\n"
        "敏捷:15+1.2\t\t\t\t|射程:600\t\t\t\t\t\t|白天/夜间视野:1800/800\r\n"
        "智力:24+3.0\t\t\t\t|基础攻击间隔:1.70\t|射速:900\r\n"
        "\r\n"
        "【技能】\r\n"
        "寒霜新星\r\n冰冷的爆发。\r\n\r\n造成50点伤害\r\n造成100点伤害\r\n减速20%\r\n"
        "造成150点伤害\r\n造成200点伤害\r\n"
        "\r\n"
        "冰晶护盾\r\n\r\n\r\n吸收100点伤害\r\n吸收200点伤害\r\n吸收300点伤害\r\n吸收400点伤害\r\n"
        "\r\n"
        "雪原步伐\r\n移动更快。\r\n被动技能\r\n不可驱散\r\n+5%\r\n+10%\r\n+15%\r\n+20%\r\n"
        "\r\n"
        "永冬\r\n召唤暴风雪。\r\n持续8秒\r\n终极技能\r\n每秒40点\r\n每秒60点\r\n每秒80点\r\n";
    // encode gives no value when a character has no GBK form, so the assertion guards the
    // dereference below.
    const std::optional<std::string> expected = Gbk::encode(expectedText);
    ASSERT_TRUE(expected);

    TemporaryDirectory app;
    CreateExportDirectory(app.path());
    ASSERT_TRUE(
        SaveExportFile(app.path(), hero.HeroName, HeroExportLines(hero, window, kAfternoon)));
    // The file lands in 信息保存 under the app directory, named from HeroName plus .txt.
    const std::string bytes = readBytes(app.file("信息保存/霜语者.txt"));
    EXPECT_EQ(bytes, *expected);
    // The last 10 bytes are 每, 秒 and 点 at two GBK bytes each, then "80" and CR LF, so 6 + 2 + 2.
    // This proves the file ends right after the final line's break.
    EXPECT_EQ(bytes.substr(bytes.size() - 10), *Gbk::encode("每秒80点\r\n"));
}

TEST_F(HeroExport, FortyTwoLinesWhenNoValueBreaks) {
    // With these three values unbroken the count is 4 header lines, 2 name lines, 4 stat lines, an
    // empty line, 【技能】, 7 + 7 + 7 + 6 skill lines and 3 empty lines between skills: 42.
    hero.Skill1Level2 = "造成100点伤害";
    hero.Skill3Note = "被动技能";
    hero.Skill4Introduce = "召唤暴风雪。";
    const std::vector<std::string> lines = HeroExportLines(hero, window, kAfternoon);
    ASSERT_EQ(lines.size(), 42u);
    // The top rule is 10 dashes, K.V.R.Z and 10 dashes, so 27 bytes, the width the closing rule
    // repeats.
    EXPECT_EQ(lines[0].size(), 27u);
    EXPECT_EQ(lines[3], std::string(27, '-'));
    EXPECT_EQ(lines[41], "每秒80点");
}

TEST_F(HeroExport, VersionLineCarriesLabel2AsShown) {
    // The caption is read when the lines are built, so a change made after SetUp shows.
    window.captions["Label2"] = "Vexlo 7.01b";
    EXPECT_EQ(HeroExportLines(hero, window, kAfternoon)[1], "VEXLO版本:Vexlo 7.01b");
}

}  // namespace
