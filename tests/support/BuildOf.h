#pragma once

#include <array>
#include <cstdint>

#include "model/Build.h"

// A build in one call, for tables of cases: what a test leaves out is level
// 1, empty slots and no extras.
inline Build BuildOf(std::int32_t heroSN, std::int32_t level = 1,
                     std::array<std::int32_t, 6> slots = {},
                     std::array<std::int32_t, 6> extras = {}) {
    Build build;
    build.heroSN = heroSN;
    build.level = level;
    build.slots = slots;
    build.extras = extras;
    return build;
}
