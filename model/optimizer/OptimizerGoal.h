#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/optimizer/BuildFigures.h"

// What the optimizer maximises: one figure, or a weighted sum of figures
// such as "dps=1,ehp=0.05". The attack interval counts negatively, since a
// shorter interval is better; every other figure counts as it is.
struct GoalTerm {
    Figure figure;
    long double weight;
};

struct Goal {
    std::vector<GoalTerm> terms;
};

// A limit an inventory must meet: the figure as the model computes it (the
// attack interval in seconds, whatever its sense) at least or at most
// `value`. An undefined figure meets no limit.
struct FigureLimit {
    Figure figure;
    bool atLeast = true;
    long double value = 0;
};

// A wrong goal text. The message is the command line's one line; a window
// words the reason in its own language from `reason()`, `name()` (the goal
// or figure name as written) and `weight()` (the text of a bad weight or
// limit value).
class GoalError : public std::invalid_argument {
public:
    enum class Reason { UnknownName, WeightNotANumber, WeightTooLarge, NamedTwice, LimitNotANumber };

    GoalError(Reason reason, const std::string& message, std::string name, std::string weight = {})
        : std::invalid_argument(message),
          m_reason(reason),
          m_name(std::move(name)),
          m_weight(std::move(weight)) {}

    Reason reason() const { return m_reason; }
    const std::string& name() const { return m_name; }
    const std::string& weight() const { return m_weight; }

private:
    Reason m_reason;
    std::string m_name;
    std::string m_weight;
};

// "dps", "hp", …, or "name=weight,name=weight" with finite weights. Throws
// GoalError naming the fault and the accepted names. A weight so large that
// a weighted figure could overflow is refused.
Goal ParseGoal(std::string_view text);

// "hp=1500" for a limit in the given direction. Throws GoalError naming the
// fault.
FigureLimit ParseFigureLimit(std::string_view text, bool atLeast);

// Whether the figures meet the limit; an undefined figure meets none.
bool MeetsLimit(const FigureLimit& limit, const FigureValues& figures);

// A limit's value as messages write it: the shortest text that reads back
// the same.
std::string LimitValueText(long double value);

// +1 where a larger figure is better, −1 for the attack interval.
int FigureSense(Figure figure);

// The goal's value for the figures of one build; nullopt where a figure the
// goal uses is undefined (an EHP beyond the armour pole, an attack interval
// of 0, a sum that overflows). Extended precision, each term weight × sense
// × figure, summed in the goal's order.
std::optional<long double> GoalValue(const Goal& goal, const FigureValues& figures);
