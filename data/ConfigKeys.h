#pragma once

#include <array>

// The keys of Data/Config.ini that the program reads, all in one section.
// A key applies only when it holds a value.
namespace ConfigKeys {

inline constexpr const char* kSection = "MyConfig";
inline constexpr const char* kTitle = "Title";               // the main window's caption
inline constexpr const char* kVersionText = "VexloVersion";  // the map's version line
inline constexpr const char* kStatusBar1 = "StatusBar1";
inline constexpr const char* kStatusBar2 = "StatusBar2";
inline constexpr const char* kShop12Name = "Shop12Name";  // the twelfth shop's button

inline constexpr std::array kAll = {kTitle, kVersionText, kStatusBar1, kStatusBar2, kShop12Name};

}  // namespace ConfigKeys
