#pragma once

#include <cstdint>

class DataTable;

// A fingerprint of the game data's content: every value of both tables,
// whatever the order of rows and columns. Two database files built from the
// same data differ in their bytes (salt, page layout) but not here.
std::uint32_t DataFingerprint(const DataTable& heroes, const DataTable& items);
