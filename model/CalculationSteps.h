#pragma once

// The calculation's own account of what it does, for the breakdown that
// shows a figure as its terms. The pure functions of model/Calculation.h take
// an optional recorder and tell it every value they store, right where they
// store it, so the account cannot drift from the arithmetic. Without a
// recorder (the window's and the optimizer's road) nothing is built and the
// only cost is one test of a null pointer per step: every step is written
// `if (steps) steps->step({...})`, after the value is stored, from the
// same intermediate values the stored one came from.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "numeric/Extended.h"

// How the exact value of a step became the value stored in its field.
enum class Rounding {
    None,         // stored as computed
    ToDouble,     // extended precision stored as a double
    ToSingle,     // stored as a single
    Truncate,     // the integer part
    NearestEven,  // the nearest integer, a half to the even one
    Saturate,     // brought into the 32-bit range
    Clamp,        // held within the game's limits
};

// A term of a step: its value and, when the value is another field's, that
// field's name, so that the breakdown can follow a figure down to the item
// totals behind it. The name is empty for a constant, a hero's base value,
// the level, an extra, and the field's own earlier value.
struct StepTerm {
    // Any number reads as itself (a template, so that a double becomes a term
    // in one step whatever Extended is).
    template <class Number>
        requires std::convertible_to<Number, Extended>
    StepTerm(Number value) : value(Extended(value)) {}  // NOLINT: implicit on purpose
    StepTerm(Extended value, std::string_view field) : value(value), field(field) {}
    Extended value;
    std::string_view field;
};

struct CalculationStep {
    // The CHero or CItem field stored (TotalArmor and the derived figures by
    // their own names).
    std::string_view field;
    // How the value was formed: "{}" stands for each of the terms in turn.
    std::string_view formula;
    std::initializer_list<StepTerm> terms;
    Extended exact;   // before rounding
    Extended stored;  // the field's value after this step
    Rounding rounding = Rounding::None;
};

class StepRecorder {
public:
    virtual ~StepRecorder() = default;
    virtual void step(const CalculationStep& step) = 0;
    // A rule that left a contribution out or replaced another one, in words
    // (the special items): no value of its own.
    virtual void note(std::string_view field, std::string_view text) = 0;
};
