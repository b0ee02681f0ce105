/*
 * Checks how paths are formed. DirectoryOf cuts a program path to its directory. The DataPaths
 * functions give the data files' names relative to the program directory. Join is checked with a
 * program in the root and with a directory that already ends in a separator. All separators are
 * forward slashes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataPaths.h"
#include "data/ProgramLocation.h"
#include "tests/support/FixtureDataTree.h"

namespace {

TEST(PathsTest, DirectoryOfTheProgram) {
    // A root keeps its separator: a program directly in "/" gives "/", one in "C:/" gives "C:/",
    // and one in "//" gives "//". A bare name with no separator gives the empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/vexlo/vexlo", "/opt/vexlo"},
        {"/vexlo", "/"},
        {"C:/vexlo.exe", "C:/"},
        {"//vexlo", "//"},
        {"vexlo", ""},
    };
    for (const auto& [program, directory] : cases) {
        SCOPED_TRACE(program);
        EXPECT_EQ(DirectoryOf(program), directory);
    }
}

TEST(PathsTest, RelativePaths) {
    using namespace DataPaths;
    // In both HeroSkillIcon cases, the file number is two above the skill number (1 gives 3.jpg, 4
    // gives 6.jpg). The export names sit outside Data.
    const std::pair<std::string, const char*> cases[] = {
        {Database(), "Data/hsdata.mdb"},
        {ConfigIni(), "Data/Config.ini"},
        {HeroPortrait(108), "Data/Image/Hero/108/1.jpg"},
        {HeroSkillIcon(7, 1), "Data/Image/Hero/7/3.jpg"},
        {HeroSkillIcon(7, 4), "Data/Image/Hero/7/6.jpg"},
        {HeroFigure(1), "Data/Image/Hero/1/character.gif"},
        {AttributeIcon(3), "Data/Image/Other/3.jpg"},
        {OtherPicture("my.jpg"), "Data/Image/Other/my.jpg"},
        {ItemPicture(144), "Data/Image/Item/144.jpg"},
        {SkillListText(10), "Data/Image/Hero/15/10.txt"},
        {ExportDirectory(), "信息保存"},
        {ExportFile("甲"), "信息保存/甲.txt"},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(path, expected);
    }
}

// A program in the root keeps the root's separator, and the doubled
// separator of the joined path still names the file.
TEST(PathsTest, ProgramInTheRootStillResolves) {
    SetProgramFilePath("/vexlo");
    const std::string database = DataPaths::Join(ProgramDirectory(), DataPaths::Database());
    // The program path is set only for this one Join and reset to empty before any check.
    SetProgramFilePath("");
    EXPECT_EQ(database, "//Data/hsdata.mdb");

    FixtureDataTree tree;
    tree.writeFile("Data/probe.txt", "x");
    // The directory already ends in "/", so the join doubles the separator. The file system still
    // resolves the path to the file just written.
    const std::string doubled = DataPaths::Join(tree.directory() + "/", "Data/probe.txt");
    EXPECT_TRUE(std::filesystem::exists(doubled)) << doubled;
}

}  // namespace
