#pragma once

#include <string>

// Every file the program reads or writes, relative to the program's
// directory. Serial numbers are written in decimal without leading zeros;
// the separator is the platform's.
namespace DataPaths {
std::string Database();                // Data/hsdata.mdb
std::string ConfigIni();               // Data/Config.ini
std::string HeroPortrait(int heroSN);  // Data/Image/Hero/<SN>/1.jpg
std::string HeroSkillIcon(int heroSN,
                          int skill);  // Data/Image/Hero/<SN>/3.jpg … 6.jpg for skills 1 … 4
std::string HeroFigure(int heroSN);    // Data/Image/Hero/<SN>/character.gif
std::string AttributeIcon(int heroQuality);             // Data/Image/Other/1.jpg … 3.jpg
std::string OtherPicture(const std::string& fileName);  // Data/Image/Other/<fileName>
std::string ItemPicture(int itemSN);                    // Data/Image/Item/<SN>.jpg
std::string SkillListText(int n);                       // Data/Image/Hero/15/<n>.txt
std::string ExportDirectory();                          // 信息保存
std::string ExportFile(const std::string& heroName);    // 信息保存/<name>.txt

// Joins a directory (as AppPath holds it) and a relative path from above.
std::string Join(const std::string& directory, const std::string& relative);
}  // namespace DataPaths
