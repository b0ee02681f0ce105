#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Calculation.h"
#include "model/RecordFields.h"
#include "model/report/JsonWriter.h"

// Record fields as the tools print them: integers in decimal, doubles with
// 17 significant digits and singles with 9 (both read back exactly), texts
// as they are.

std::string FieldText(const CHero& hero, const HeroField& field);
std::string FieldText(const CItem& items, const ItemField& field);

// The 54 fields that LoadHero fills, in the order it reads them.
std::vector<HeroField> LoadedHeroFields();

// One "name": value member per field, in the open object.
void WriteFields(JsonWriter& json, const CHero& hero, std::span<const HeroField> fields);
void WriteFields(JsonWriter& json, const CItem& items, std::span<const ItemField> fields);

// Two members in the open object: every field of the hero and every field of
// the item totals, each as an object under the given key.
void WriteHeroAndItems(JsonWriter& json, const CHero& hero, std::string_view heroKey,
                       const CItem& items, std::string_view itemsKey);

// Damage per hit, attacks per second, DPS and EHP as an object, null where
// a figure is undefined.
void WriteDerivedFigures(JsonWriter& json, const DerivedFigures& derived);

// Every field of the hero, then of the item totals, as aligned listings
// under the headings "hero" and "items".
std::string StatsListing(const CHero& hero, const CItem& items);

// "name  value" lines with the values aligned; line breaks inside a value are
// written as \n and \r so that each field keeps one line.
using NamedValue = std::pair<std::string_view, std::string>;
std::string AlignedListing(const std::vector<NamedValue>& rows);
