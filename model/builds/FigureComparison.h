#pragma once

// Two evaluations side by side, figure by figure: the growth table's figures
// (model/analysis/Figures.h) as the analysis shows them, each with the
// difference and whether it is for the better. The comparison of a pinned
// build with the current one and the preview of a purchase both read this.

#include <optional>
#include <string>
#include <vector>

#include "model/analysis/Figures.h"

enum class Change {
    None,    // equal as shown, or one side undefined
    Better,  // more, or a shorter attack interval
    Worse,
};

struct FigureChange {
    const char* header;  // the figure's column title
    FigureCell before;
    FigureCell after;
    // after − before with the sign, as many decimals as the figure needs;
    // "0" when equal as shown, "—" when either side is undefined.
    std::string difference;
    Change change = Change::None;
};

// One row per column of kFigureColumns, in that order.
std::vector<FigureChange> CompareFigures(const std::optional<Evaluation>& before,
                                         const std::optional<Evaluation>& after);
