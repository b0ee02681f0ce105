#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/DataTable.h"

// Everything of a Data tree that the model needs, apart from the pictures
// (which stay files at the paths DataPaths gives): both game tables whole, as
// the database holds them, and the values Config.ini sets.
struct GameBundle {
    DataTable heroes;  // HeroData
    DataTable items;   // ItemData
    // Config.ini's keys that hold a value (ConfigKeys), with that value, in
    // ConfigKeys::kAll's order.
    std::vector<std::pair<std::string, std::string>> config;
};
