#include "tools/BuildOptions.h"

#include <algorithm>
#include <string>

#include "tools/CliArguments.h"

std::int32_t ParseLevel(std::string_view text) {
    const std::int32_t level = ParseInt32(text, "--level");
    if (level < GameLimits::kMinLevel || level > GameLimits::kMaxLevel)
        throw UsageError("--level must lie between " + std::to_string(GameLimits::kMinLevel) +
                         " and " + std::to_string(GameLimits::kMaxLevel));
    return level;
}

InventorySlots ParseItems(std::string_view text) {
    const std::vector<std::int32_t> numbers = ParseInt32List(text, "--items");
    if (numbers.size() > kInventorySlots) throw UsageError("--items takes at most six items");
    if (std::any_of(numbers.begin(), numbers.end(), [](std::int32_t n) { return n < 0; }))
        throw UsageError("--items are serial numbers, 0 for an empty slot");
    InventorySlots slots{};
    std::copy(numbers.begin(), numbers.end(), slots.begin());
    return slots;
}

Extras ParseExtras(std::string_view text) {
    const std::vector<std::int32_t> numbers = ParseInt32List(text, "--extra");
    if (numbers.size() != GameLimits::kExtraCount)
        throw UsageError("--extra takes six numbers: STR,AGI,INT,ARMOR,DMGPCT,DMG");
    Extras extras{};
    std::copy(numbers.begin(), numbers.end(), extras.begin());
    return extras;
}
