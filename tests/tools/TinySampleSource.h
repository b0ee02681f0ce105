#pragma once

// The smallest complete sample-data source directory: every hero and item
// serial number has its record, almost all of them unoffered places. Offered
// are heroes 1 (place 1), 15 (the hero with the skill list) and 23 (place
// 11, whose pictures matter only because it is offered), and items 1 and 37.

#include <map>
#include <string>

#include "tools/sampledata/Schema.h"

inline constexpr int kTinyOfferedHeroes[] = {1, 15, 23};
inline constexpr int kTinyOfferedItems[] = {1, 37};

// One "@ SN" record with every column of the table: the overrides where
// given, otherwise a plain value of the column's type.
std::string OfferedRecord(const SampleSchema::Table& table, int serialNumber,
                          const std::map<std::string, std::string>& overrides = {});

// Writes heroes/, items/ and skill-list/ under `directory`.
void WriteTinySampleSource(const std::string& directory);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
