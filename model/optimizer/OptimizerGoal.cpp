/*
 * Turns user text into goals and figure limits, then scores figure values against them. ParseGoal
 * splits comma-separated terms, each a figure name with an optional "=weight" that defaults to 1,
 * and rejects a figure named twice. ParseFigureLimit reads one "name=value" bound. Every parse
 * failure throws GoalError with a reason and the offending text. GoalValue and MeetsLimit index a
 * FigureValues array by figure and treat an absent figure as unscorable or unmet, while
 * LimitValueText prints a limit's value back with as few digits as read back exactly.
 */
#include "model/optimizer/OptimizerGoal.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// No figure exceeds a double times a 32-bit integer in magnitude (EHP:
// hit points times the armour factor), and a goal sums at most one term per
// figure; a weight up to this keeps every weighted sum finite.
constexpr long double kLargestWeight = LDBL_MAX / (DBL_MAX * 0x1p32L * 16);

// Joins every figure name in enum order, casting each index below kFigureCount to Figure, for the
// unknown-name message.
std::string acceptedNames() {
    std::string names;
    for (std::size_t i = 0; i < kFigureCount; ++i)
        names += (names.empty() ? "" : ", ") + std::string(FigureName(static_cast<Figure>(i)));
    return names;
}

// Nullopt unless the whole text is one finite number.
std::optional<long double> finiteNumber(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    // The empty test comes first so end is never compared while null; requiring end to reach the
    // text's end rejects trailing text such as "5x", and isfinite rejects "inf" and "nan", which
    // strtold accepts.
    const long double number = copy.empty() ? NAN : std::strtold(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

long double parseWeight(std::string_view text, std::string_view name) {
    const std::optional<long double> weight = finiteNumber(text);
    if (!weight) {
        throw GoalError(GoalError::Reason::WeightNotANumber,
                        "the weight of " + std::string(name) + " must be a number, not '" +
                            std::string(text) + "'",
                        std::string(name), std::string(text));
    }
    // Bounds the magnitude, so large negative weights are refused too.
    if (std::fabs(*weight) > kLargestWeight) {
        throw GoalError(GoalError::Reason::WeightTooLarge,
                        "the weight of " + std::string(name) +
                            " is too large: the weighted figure would overflow",
                        std::string(name), std::string(text));
    }
    return *weight;
}

// `what` is "goal" or "figure", as the text calls it.
Figure namedFigure(std::string_view name, const std::string& what) {
    const std::optional<Figure> figure = FigureNamed(name);
    if (!figure) {
        // Only goals get the weighted-sum hint, since a limit names a single figure.
        const std::string sums = what == "goal" ? ", or a weighted sum such as dps=1,ehp=0.05" : "";
        throw GoalError(GoalError::Reason::UnknownName,
                        "unknown " + what + " '" + std::string(name) + "'; " + what + "s are " +
                            acceptedNames() + sums,
                        std::string(name));
    }
    return *figure;
}

GoalTerm parseTerm(std::string_view text) {
    // Without '=', find gives npos, so the whole text is the name and the weight is 1; "ehp=0.05"
    // splits into name "ehp" and weight text "0.05".
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    const Figure figure = namedFigure(name, "goal");
    const long double weight =
        equals == std::string_view::npos ? 1.0L : parseWeight(text.substr(equals + 1), name);
    return {figure, weight};
}

}  // namespace

Goal ParseGoal(std::string_view text) {
    Goal goal;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // When no comma remains, comma - start wraps to a huge count that substr clamps to the
        // rest of the text; a trailing comma yields an empty term, which namedFigure must then
        // accept or reject.
        const GoalTerm term = parseTerm(text.substr(start, comma - start));
        // For "dps,dps=2" the second term matches the first and throws NamedTwice.
        for (const GoalTerm& earlier : goal.terms) {
            if (earlier.figure == term.figure) {
                const std::string name(FigureName(term.figure));
                throw GoalError(GoalError::Reason::NamedTwice, "goal " + name + " is named twice",
                                name);
            }
        }
        goal.terms.push_back(term);
        if (comma == std::string_view::npos) return goal;
        start = comma + 1;
    }
}

FigureLimit ParseFigureLimit(std::string_view text, bool atLeast) {
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    const Figure figure = namedFigure(name, "figure");
    // With no '=', the value text is empty and finiteNumber rejects it, so "dps" alone throws
    // LimitNotANumber.
    const std::string_view valueText =
        equals == std::string_view::npos ? std::string_view{} : text.substr(equals + 1);
    const std::optional<long double> value = finiteNumber(valueText);
    if (!value) {
        throw GoalError(GoalError::Reason::LimitNotANumber,
                        "the limit on " + std::string(name) + " must be a number, not '" +
                            std::string(valueText) + "'",
                        std::string(name), std::string(valueText));
    }
    return {figure, atLeast, *value};
}

bool MeetsLimit(const FigureLimit& limit, const FigureValues& figures) {
    const std::optional<long double>& value = figures[static_cast<std::size_t>(limit.figure)];
    // An absent figure meets neither kind of limit; both bounds are inclusive.
    return value && (limit.atLeast ? *value >= limit.value : *value <= limit.value);
}

std::string LimitValueText(long double value) {
    char text[64];
    // Plain digits where they read back the same within 17; else the exponent.
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*Lg", digits, value);
        // E.g. 1e20 prints as "1e+20" at every precision, so it counts as plain only at 17 digits;
        // the 21-digit cap ends the loop for values that never read back exactly.
        const bool plain = std::strchr(text, 'e') == nullptr || digits >= 17;
        if ((plain && std::strtold(text, nullptr) == value) || digits >= 21) return text;
    }
}

int FigureSense(Figure figure) {
    // The attack interval's sign flips, so a shorter interval raises the goal sum like every other
    // figure.
    return figure == Figure::kAttackInterval ? -1 : 1;
}

std::optional<long double> GoalValue(const Goal& goal, const FigureValues& figures) {
    long double sum = 0;
    for (const GoalTerm& term : goal.terms) {
        const std::optional<long double>& value = figures[static_cast<std::size_t>(term.figure)];
        if (!value) return std::nullopt;
        // E.g. dps=1,ehp=0.05 with dps 200 and ehp 4000 sums to 200 + 200 = 400.
        sum += term.weight * FigureSense(term.figure) * *value;
    }
    // 0 × ∞, ∞ − ∞ or an overflow: no order can rank it.
    if (!std::isfinite(sum)) return std::nullopt;
    return sum;
}
