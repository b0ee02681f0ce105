#pragma once

// The two game tables with every column, for fixtures that need real rows.
// A row is built from the values a test cares about; every other column
// takes its default: 0 for an integer column, 0.0 for a real one, "" for a
// text, and 1 (offered) for the availability columns, so that an unnamed
// hero or item shows up like a real one.

#include <map>
#include <string>
#include <vector>

#include "data/Variant.h"
#include "data/store/DatabaseWriter.h"

using RowValues = std::map<std::string, Variant>;

// Column names in table order: key, availability, then the columns in the
// order the program reads them.
const std::vector<std::string>& HeroRowColumns();
const std::vector<std::string>& ItemRowColumns();

// Throws std::invalid_argument for a name that is no column (a typo in a
// test must not pass silently).
std::vector<Variant> HeroRow(const RowValues& values);
std::vector<Variant> ItemRow(const RowValues& values);

TableContent HeroTable(std::vector<std::vector<Variant>> rows);
TableContent ItemTable(std::vector<std::vector<Variant>> rows);
