#pragma once

#include <cstdint>
#include <string_view>

#include "model/Build.h"
#include "model/Calculation.h"

class CliData;
class CommandLine;

// The options that describe a build, read alike by every command that takes
// them; each throws a UsageError naming the option.

// --level L: 1 … 25.
std::int32_t ParseLevel(std::string_view text);
// --items a,b,…: at most six serial numbers, 0 for an empty slot; the slots
// not named stay empty.
InventorySlots ParseItems(std::string_view text);
// --extra S,A,I,ARM,PCT,DMG: exactly six numbers.
Extras ParseExtras(std::string_view text);

// The declarations of --hero, --items and --extra, worded alike in every
// command's --help. (--level is worded by each command: one level, or a
// range, with or without a default.)
void AddHeroOption(CommandLine& line);
void AddItemsOption(CommandLine& line);
void AddExtraOption(CommandLine& line);

// --build CODE: the build a code holds, checked against the opened data. A
// code made with other data passes with a warning on standard error when
// this data offers its hero and items. Throws BuildCodeError.
Build ReadBuildCode(std::string_view code, const CliData& data);
