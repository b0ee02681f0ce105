#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/Variant.h"

// Short names for the cell values that test tables are written in, so that a
// row reads like the database row it stands for.
namespace variant_values {

inline const Variant kNull;

inline Variant I(std::int64_t v) {
    return Variant::integer(v);
}
inline Variant R(double v) {
    return Variant::real(v);
}
inline Variant T(std::string v) {
    return Variant::text(std::move(v));
}
inline Variant B(bool v) {
    return Variant::boolean(v);
}

}  // namespace variant_values
