/*
 * Turns one evaluation into a row of cells, each pairing the statistics area's text with a number
 * for plotting and sorting. Cells are positional, so the row's order must follow kFigureColumns.
 * Without an evaluation every cell is undefined.
 */
#include "model/analysis/Figures.h"

#include <cmath>

#include "model/DamageReduction.h"
#include "data/NumberFormat.h"
#include "model/StatsText.h"

namespace {

FigureCell whole(std::int64_t value, std::string text) {
    return {std::move(text), static_cast<double>(value)};
}

FigureCell number(std::int64_t value) {
    return whole(value, NumberFormat::decimal(value));
}

// The value is the sum taken in 64 bits, so two 32-bit figures cannot overflow. 22 and −3 give the
// text "22+-3" and the value 19.
FigureCell attribute(std::int32_t value, std::int32_t bonus) {
    return whole(std::int64_t{value} + bonus, StatsText::withBonus(value, bonus));
}

// A single the window shows with two decimals; a value that is not a number
// at all (a broken data row) is undefined rather than "NAN".
FigureCell twoDecimals(float value) {
    if (!std::isfinite(value)) return {kUndefinedText, std::nullopt};
    return {StatsText::twoDecimals(value), value};
}

// The text comes from OneDecimal. The value is the Extended converted to double whenever one is
// present.
FigureCell oneDecimal(const std::optional<Extended>& value) {
    return {OneDecimal(value),
            value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt};
}

}  // namespace

std::string OneDecimal(const std::optional<Extended>& value) {
    // Absent or non-finite values show "—". Any other value is fixed to one decimal.
    if (!value || !ExtendedMath::isFinite(*value)) return kUndefinedText;
    return NumberFormat::fixed(*value, 1, 1);
}

FigureRow FigureCells(const std::optional<Evaluation>& evaluation) {
    if (!evaluation) return FigureRow(kFigureColumns.size(), {kUndefinedText, std::nullopt});
    const Statistics& s = evaluation->stats;
    const DerivedFigures& d = evaluation->derived;
    const double armor = evaluation->TotalArmor;
    FigureCell damage{kUndefinedText, std::nullopt};
    // Damage is defined only when the statistics have damage and an average per hit exists. The
    // text shows "min-max+bonus", but the value sorted and plotted is the average per hit.
    if (s.hasDamage && d.damagePerHit) {
        damage = {StatsText::damage(s.DamageMin, s.DamageMax, s.DamageBonus),
                  static_cast<double>(*d.damagePerHit)};
    }
    // The position of each cell must match its column in kFigureColumns.
    FigureRow row = {
        number(s.HP),
        number(s.MP),
        attribute(s.Strength, s.BonusStrength),
        attribute(s.Agility, s.BonusAgility),
        attribute(s.Intelligence, s.BonusIntelligence),
        damage,
        {StatsText::armor(s.BaseArmor, s.BonusArmor), armor},
        whole(DamageReductionPercent(armor), StatsText::damageReduction(armor)),
        whole(s.AttackSpeed, NumberFormat::decimal(s.AttackSpeed) + "%"),
        twoDecimals(s.AttackInterval),
        twoDecimals(s.HpRegain),
        twoDecimals(s.MpRegain),
        number(s.TotalMoveSpeed),
        oneDecimal(d.dps),
        oneDecimal(d.ehp),
    };
    return row;
}
