// The export button on the real window: the file it writes, the caption that
// tells the outcome, and the one export each hero selection allows.

#include <gtest/gtest.h>

#include <QDateTime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/DataPaths.h"
#include "data/store/Gbk.h"
#include "model/files/ExportTimestamp.h"
#include "tests/ui/HandlerWorld.h"
#include "ui/platform/ControlOps.h"

namespace {

constexpr const char* kSaved = "文件已经保存在-\\信息保存";
constexpr const char* kFailed = "保存失败";

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExportHandler : public HandlerTest {
protected:
    // Hero 15 (tavern 2, place 3) with a tab in its English name, empty
    // skill texts and a skill text over two lines.
    void SetUp() override {
        HandlerTest::SetUp();
        RowValues& hero = heroes[15];
        hero["HeroName"] = Variant::text("唤灵者");
        hero["HeroNameEn"] = Variant::text("Spirit\tCaller");
        hero["HeroTitleCN"] = Variant::text("元素之主");
        hero["HeroTitleEn"] = Variant::text("Lord of Elements");
        hero["Skill1Name"] = Variant::text("冰");
        hero["Skill1Level2"] = Variant::text("冻结1秒\r\n减速10%");
        hero["Skill4Level3"] = Variant::text("三级效果");
    }

    void selectHero15() {
        click("bbtnPub2");
        click("imgHeroFace3");
    }

    std::string exportPath() const { return tree.path(DataPaths::ExportFile("唤灵者")); }

    // What the file must hold: the window's own captions and the hero's
    // texts in the fixed frame, the time line as the export took it.
    std::string expectedText(const std::string& timestamp) {
        auto c = [this](const char* name) { return caption(name); };
        std::vector<std::string> lines = {
            "----------K.V.R.Z----------",
            "VEXLO版本:" + c("Label2"),
            timestamp,
            "---------------------------",
            "唤灵者\t\tSpirit\tCaller",
            "元素之主\t\tLord of Elements",
            "初始攻击力: " + c("stxtAtak2") + "\t\t|初始护甲:" + c("stxtArmr01") +
                "\t\t\t\t|攻击前/后摇:" + c("stxtAtakAnim"),
            "力量:" + c("stxtStre2") + "\t\t\t\t|移动速度:" + c("stxtMoveSped") +
                "\t\t\t\t|施法前/后摇摆:" + c("stxtCastAnim"),
            "敏捷:" + c("stxtAgil2") + "\t\t\t\t|射程:" + c("stxtAtakRnge2") +
                "\t\t\t\t\t\t|白天/夜间视野:" + c("stxtsigh"),
            "智力:" + c("stxtInte2") + "\t\t\t\t|基础攻击间隔:" + c("stxtAtakTime0") +
                "\t|射速:" + c("stxtMislSped"),
            "",
            "【技能】",
            // Skill 1: its second level spreads over two lines.
            "冰",
            "",
            "",
            "",
            "冻结1秒",
            "减速10%",
            "",
            "",
            "",
        };
        // Skills 2 and 3: seven empty texts and the gap after each.
        for (int skill = 2; skill <= 3; ++skill) lines.insert(lines.end(), 8, "");
        // Skill 4: the file ends with its third level.
        lines.insert(lines.end(), {"", "", "", "", "", "三级效果"});
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }

    // Brings the detail sheet to the front and clicks bbtnSave on it, as a
    // user does; gives the time lines the export may have taken.
    std::vector<std::string> save() {
        click("TabSheet2");
        const QDateTime before = QDateTime::currentDateTime();
        click("bbtnSave");
        return {ExportTimestamp(before), ExportTimestamp(QDateTime::currentDateTime())};
    }

    void expectFileFromThisSave(const std::vector<std::string>& timestamps) {
        const std::string bytes = readBytes(exportPath());
        bool matches = false;
        for (const std::string& t : timestamps)
            matches = matches || bytes == *Gbk::encode(expectedText(t));
        EXPECT_TRUE(matches) << *Gbk::decode(bytes);
    }

    bool saveEnabled() { return control("bbtnSave").widget->isEnabled(); }
};

TEST_F(ExportHandler, WritesTheShownHeroInGbkCrLfAndDisablesTheButton) {
    tree.writeFile(DataPaths::ConfigIni(),
                   *Gbk::encode("[MyConfig]\r\nVexloVersion=Vexlo 7.02 测试版\r\n"));
    start();
    selectHero15();
    ASSERT_EQ(caption("Label2"), "Vexlo 7.02 测试版");
    ASSERT_FALSE(std::filesystem::exists(tree.path(DataPaths::ExportDirectory())));

    const auto timestamps = save();

    expectFileFromThisSave(timestamps);
    const std::string text = *Gbk::decode(readBytes(exportPath()));
    EXPECT_NE(text.find("\r\nVEXLO版本:Vexlo 7.02 测试版\r\n"), std::string::npos);
    EXPECT_EQ(caption("bbtnSave"), kSaved);
    EXPECT_FALSE(saveEnabled());
    // The hidden text box keeps the export's text.
    EXPECT_EQ(caption("memoSave") + "\r\n", text);
    EXPECT_EQ(driver->filesWritten(), std::vector<std::string>{DataPaths::ExportFile("唤灵者")});
    EXPECT_TRUE(messages().empty());
}

TEST_F(ExportHandler, SelectingTheHeroAgainAllowsASecondExportThatOverwrites) {
    start();
    selectHero15();
    save();
    tree.writeFile(
        DataPaths::ExportFile("唤灵者"),
        "stale bytes of an older export, longer than the new one" + std::string(4096, 'x'));
    click("imgHeroFace3");
    EXPECT_EQ(caption("bbtnSave"), "保存信息");
    EXPECT_TRUE(saveEnabled());

    const auto timestamps = save();

    expectFileFromThisSave(timestamps);
    EXPECT_EQ(caption("bbtnSave"), kSaved);
    EXPECT_FALSE(saveEnabled());
}

struct FailureCase {
    const char* what;
    const char* heroName;
    const char* skill3Note;
    bool fileIsDirectory;  // a directory stands where the file would go
};

class ExportFailure : public ExportHandler, public ::testing::WithParamInterface<FailureCase> {};

// Each failure says so on the button, shows no box and leaves a file that
// was there before exactly as it was.
TEST_P(ExportFailure, SaysSaveFailedAndKeepsTheOldFile) {
    const FailureCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const std::string old = *Gbk::encode("上次导出的内容\r\n");
    tree.writeFile(DataPaths::ExportFile("唤灵者"), old);
    heroes[15]["HeroName"] = Variant::text(c.heroName);
    heroes[15]["Skill3Note"] = Variant::text(c.skill3Note);
    if (c.fileIsDirectory) tree.writeFile(DataPaths::ExportFile(c.heroName) + "/inside", "");
    start();
    selectHero15();

    save();

    EXPECT_EQ(caption("bbtnSave"), kFailed);
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(readBytes(exportPath()), old);
    EXPECT_EQ(driver->filesWritten(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportFailure,
    ::testing::Values(FailureCase{"a text with no GBK form", "唤灵者", "冰雪\xF0\x9F\x98\x80",
                                  false},
                      FailureCase{"the file's place is a directory", "冰霜", "", true},
                      FailureCase{"a question mark in the name", "唤灵者?", "", false},
                      FailureCase{"a path in the name", "../唤灵者", "", false},
                      FailureCase{"a device name", "Con", "", false},
                      FailureCase{"dots only", "..", "", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ExportHandler, ExportDirectoryThatIsAFileSaysSaveFailed) {
    tree.writeFile(DataPaths::ExportDirectory(), "a file where the directory belongs");
    start();
    selectHero15();
    save();
    EXPECT_EQ(caption("bbtnSave"), kFailed);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(readBytes(tree.path(DataPaths::ExportDirectory())),
              "a file where the directory belongs");
}

}  // namespace
