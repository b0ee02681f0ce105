#include "model/optimizer/OptimizerGoal.h"

#include <cmath>
#include <cstdlib>

namespace {

std::string acceptedNames() {
    std::string names;
    for (std::size_t i = 0; i < kFigureCount; ++i)
        names += (names.empty() ? "" : ", ") + std::string(FigureName(static_cast<Figure>(i)));
    return names;
}

long double parseWeight(std::string_view text, std::string_view name) {
    const std::string copy(text);
    char* end = nullptr;
    const long double weight = copy.empty() ? NAN : std::strtold(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(weight)) {
        throw GoalError(
            GoalError::Reason::WeightNotANumber,
            "the weight of " + std::string(name) + " must be a number, not '" + copy + "'",
            std::string(name), copy);
    }
    return weight;
}

GoalTerm parseTerm(std::string_view text) {
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    const std::optional<Figure> figure = FigureNamed(name);
    if (!figure) {
        throw GoalError(GoalError::Reason::UnknownName,
                        "unknown goal '" + std::string(name) + "'; goals are " + acceptedNames() +
                            ", or a weighted sum such as dps=1,ehp=0.05",
                        std::string(name));
    }
    const long double weight =
        equals == std::string_view::npos ? 1.0L : parseWeight(text.substr(equals + 1), name);
    return {*figure, weight};
}

}  // namespace

Goal ParseGoal(std::string_view text) {
    Goal goal;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const GoalTerm term = parseTerm(text.substr(start, comma - start));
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

int FigureSense(Figure figure) {
    return figure == Figure::kAttackInterval ? -1 : 1;
}

std::optional<long double> GoalValue(const Goal& goal, const FigureValues& figures) {
    long double sum = 0;
    for (const GoalTerm& term : goal.terms) {
        const std::optional<long double>& value = figures[static_cast<std::size_t>(term.figure)];
        if (!value) return std::nullopt;
        sum += term.weight * FigureSense(term.figure) * *value;
    }
    // 0 × ∞ or ∞ − ∞: no order can rank it.
    if (std::isnan(sum)) return std::nullopt;
    return sum;
}
