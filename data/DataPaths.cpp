/*
 * Builds every path by plain concatenation with forward slashes, from fixed prefixes and serial
 * numbers written by std::to_string; nothing here checks that a file exists.
 */
#include "data/DataPaths.h"

namespace DataPaths {

namespace {

const std::string kHeroImages = "Data/Image/Hero/";
const std::string kOtherImages = "Data/Image/Other/";
// Skill icons are files 3.jpg to 6.jpg: skill n is file n + 2.
constexpr int kFirstSkillIconFile = 3;
// The hero whose combined skills have a list of text files of their own.
constexpr int kSkillListHero = 15;

}  // namespace

std::string Database() {
    return "Data/hsdata.mdb";
}
std::string ConfigIni() {
    return "Data/Config.ini";
}

std::string HeroPortrait(int heroSN) {
    return kHeroImages + std::to_string(heroSN) + "/1.jpg";
}

std::string HeroSkillIcon(int heroSN, int skill) {
    // Skill n becomes file n - 1 + 3: skill 1 gives 3.jpg and skill 4 gives 6.jpg. There is no
    // range check, so skill 0 would give 2.jpg.
    return kHeroImages + std::to_string(heroSN) + "/" +
           std::to_string(skill - 1 + kFirstSkillIconFile) + ".jpg";
}

std::string HeroFigure(int heroSN) {
    return kHeroImages + std::to_string(heroSN) + "/character.gif";
}

std::string AttributeIcon(int heroQuality) {
    return kOtherImages + std::to_string(heroQuality) + ".jpg";
}

std::string OtherPicture(const std::string& fileName) {
    return kOtherImages + fileName;
}

std::string ItemPicture(int itemSN) {
    return "Data/Image/Item/" + std::to_string(itemSN) + ".jpg";
}

std::string SkillListText(int n) {
    // Always hero 15's directory, whichever hero is asked about; n is the text file's own number.
    return kHeroImages + std::to_string(kSkillListHero) + "/" + std::to_string(n) + ".txt";
}

std::string ExportDirectory() {
    return "信息保存";
}

std::string ExportFile(const std::string& heroName) {
    return ExportDirectory() + "/" + heroName + ".txt";
}

std::string Join(const std::string& directory, const std::string& relative) {
    // The slash is added unconditionally, so a directory that already ends in one yields a doubled
    // separator.
    return directory + "/" + relative;
}

}  // namespace DataPaths
