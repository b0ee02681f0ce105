#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Build.h"
#include "model/analysis/Figures.h"
#include "model/analysis/HeroList.h"

// Every hero the taverns offer side by side with the same build, as
// `vexlo-cli heroes` and the WebAssembly core's ranking list them.
struct RankedHero {
    const ListedHero* hero;
    FigureRow figures;
};

// The index in kFigureColumns of a column's key, nullopt for no column.
std::optional<std::size_t> FigureColumnIndex(std::string_view key);

// In serial-number order, or highest first by a column: undefined figures
// last, ties in serial-number order.
std::vector<RankedHero> RankHeroes(const std::vector<ListedHero>& listed,
                                   std::optional<std::size_t> sortColumn);

// `vexlo-cli heroes --json` with its closing line break: per hero its serial
// number and name, the hero as the window would show it with the build
// (null where it does not evaluate) and the derived figures.
std::string HeroRankingJson(const std::vector<RankedHero>& rows, const Build& build);
