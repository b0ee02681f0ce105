/*
 * Maps each Figure to its goal name by indexing one name table, so the table must keep the enum's
 * order. FigureNamed searches that table linearly for an exact match.
 */
#include "model/optimizer/BuildFigures.h"

namespace {

constexpr std::string_view kNames[kFigureCount] = {
    "dps",    "ehp",     "hp",      "mp",        "armor", "attackspeed", "attackinterval",
    "damage", "hpregen", "mpregen", "movespeed",
};

}  // namespace

std::string_view FigureName(Figure figure) {
    return kNames[static_cast<std::size_t>(figure)];
}

std::optional<Figure> FigureNamed(std::string_view name) {
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        if (kNames[i] == name) return static_cast<Figure>(i);
    }
    return std::nullopt;
}
