#include "model/files/ExportFileName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "data/store/Gbk.h"

namespace {

constexpr std::string_view kForbiddenCharacters = "<>:\"/\\|?*";
// The last control character; DEL is one too.
constexpr unsigned char kLastControl = 0x1F;
constexpr unsigned char kDelete = 0x7F;

constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
// Followed by one digit 1 to 9.
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};

bool isForbidden(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= kLastControl || byte == kDelete ||
           kForbiddenCharacters.find(c) != std::string_view::npos;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The part before the first dot names the device, trailing blanks aside:
// "con", "Con.txt" and "NUL .log" all open the device, never a file.
bool isDeviceName(const std::string& name) {
    std::string_view stem(name);
    stem = stem.substr(0, stem.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    const std::string device = upper(stem);
    if (std::find(kDevices.begin(), kDevices.end(), device) != kDevices.end()) return true;
    return device.size() == 4 && device[3] >= '1' && device[3] <= '9' &&
           std::find(kNumberedDevices.begin(), kNumberedDevices.end(),
                     std::string_view(device).substr(0, 3)) != kNumberedDevices.end();
}

}  // namespace

bool IsExportFileName(const std::string& heroName) {
    if (heroName.find_first_not_of('.') == std::string::npos) return false;  // empty or dots only
    if (std::any_of(heroName.begin(), heroName.end(), isForbidden)) return false;
    if (isDeviceName(heroName)) return false;
    // File names are in the system code page too.
    return Gbk::encode(heroName).has_value();
}
