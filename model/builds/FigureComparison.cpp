/*
 * Pairs the figure cells of two optional evaluations column by column. Where both sides have a
 * value, it formats the difference as the column shows it and judges it by whether less is better
 * for that column.
 */
#include "model/builds/FigureComparison.h"

#include "data/NumberFormat.h"

std::vector<FigureChange> CompareFigures(const std::optional<Evaluation>& before,
                                         const std::optional<Evaluation>& after) {
    const FigureRow a = FigureCells(before);
    const FigureRow b = FigureCells(after);
    std::vector<FigureChange> changes;
    changes.reserve(kFigureColumns.size());
    for (std::size_t i = 0; i < kFigureColumns.size(); ++i) {
        FigureChange& row = changes.emplace_back();
        row.header = kFigureColumns[i].header;
        row.before = a[i];
        row.after = b[i];
        row.difference = kUndefinedText;
        // If either side is undefined, the row keeps kUndefinedText and Change::None.
        if (!a[i].value || !b[i].value) continue;
        const Extended difference =
            static_cast<Extended>(*b[i].value) - static_cast<Extended>(*a[i].value);
        // Judged as shown: a difference that rounds to nothing is none.
        const std::string shown =
            NumberFormat::fixed(difference, 1, kFigureColumns[i].differenceDecimals);
        // Only minus signs, zeros and points means the difference rounds to nothing: a shown
        // "-0.0" becomes "0" with no change.
        if (shown.find_first_not_of("-0.") == std::string::npos) {
            row.difference = "0";
            continue;
        }
        const bool more = difference > 0;
        row.difference = more ? "+" + shown : shown;
        // A rise is Better unless less is better for the column; a rise in the attack interval is
        // Worse.
        row.change = more != kFigureColumns[i].lessIsBetter ? Change::Better : Change::Worse;
    }
    return changes;
}
