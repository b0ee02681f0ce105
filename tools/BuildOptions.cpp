/*
 * Reads the build options that several commands share. Each parser turns option text into a
 * checked value or throws a UsageError that names the option, and each Add function declares its
 * option with one wording. ReadBuildCode decodes a --build code and checks its hero and items with
 * CheckOffered. It then compares the code's data fingerprint with the opened data's and only warns
 * when they differ.
 */
#include "tools/BuildOptions.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "model/builds/BuildCheck.h"
#include "model/builds/BuildCode.h"
#include "tools/CliArguments.h"
#include "tools/CliData.h"

std::int32_t ParseLevel(std::string_view text) {
    const std::int32_t level = ParseInt32(text, "--level");
    // Both bounds are inclusive and come from GameLimits.
    if (level < GameLimits::kMinLevel || level > GameLimits::kMaxLevel)
        throw UsageError("--level must lie between " + std::to_string(GameLimits::kMinLevel) +
                         " and " + std::to_string(GameLimits::kMaxLevel));
    return level;
}

InventorySlots ParseItems(std::string_view text) {
    const std::vector<std::int32_t> numbers = ParseInt32List(text, "--items");
    // The length is checked before copying, so std::copy never writes past the slots.
    if (numbers.size() > kInventorySlots) throw UsageError("--items takes at most six items");
    if (std::any_of(numbers.begin(), numbers.end(), [](std::int32_t n) { return n < 0; }))
        throw UsageError("--items are serial numbers, 0 for an empty slot");
    // Value-initialised slots are zeros, so a shorter list leaves the rest empty: --items 3,5
    // fills two slots and leaves the last four at 0.
    InventorySlots slots{};
    std::copy(numbers.begin(), numbers.end(), slots.begin());
    return slots;
}

Extras ParseExtras(std::string_view text) {
    const std::vector<std::int32_t> numbers = ParseInt32List(text, "--extra");
    // Unlike --items, --extra needs exactly kExtraCount numbers; a shorter list is rejected, not
    // padded.
    if (numbers.size() != GameLimits::kExtraCount)
        throw UsageError("--extra takes six numbers: STR,AGI,INT,ARMOR,DMGPCT,DMG");
    Extras extras{};
    std::copy(numbers.begin(), numbers.end(), extras.begin());
    return extras;
}

void AddHeroOption(CommandLine& line) {
    line.addOption("hero", "SN", "the hero's serial number");
}

void AddItemsOption(CommandLine& line) {
    line.addOption("items", "a,b,...", "up to six item serial numbers, 0 for an empty slot");
}

void AddExtraOption(CommandLine& line) {
    line.addOption("extra", "S,A,I,ARM,PCT,DMG",
                   "extra strength, agility, intelligence, armour, damage %, damage");
}

Build ReadBuildCode(std::string_view code, const CliData& data) {
    const BuildCodeContent content = DecodeBuildCode(code);
    CheckOffered(content.build);
    // A mismatch only warns: the build has already passed CheckOffered against this data, so it is
    // returned as decoded.
    if (content.dataFingerprint != data.dataFingerprint())
        std::fputs("vexlo-cli: warning: the build code was made with other game data\n", stderr);
    return content.build;
}
