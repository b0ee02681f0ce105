#include "model/optimizer/FigureBounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/optimizer/SearchArchive.h"

namespace {

using F = TotalsField;

constexpr long double kInfinity = INFINITY;
// An integer statistic this large may have saturated on the way, where the
// monotonicity argument no longer holds.
constexpr long double kSaturationGuard = 1 << 30;

struct Range {
    long double lower, upper;
};
constexpr Range kUnknown{-kInfinity, kInfinity};

// A statistics field a figure reads, with the totals fields it reads.
struct Statistic {
    long double (*read)(const BuildStatistics&);
    void (*write)(BuildStatistics&, long double);  // for the derived figures' corners
    bool integer;
    std::initializer_list<TotalsField> reads;
};

void writeNothing(BuildStatistics&, long double) {}

const Statistic kHP{
    [](const BuildStatistics& h) -> long double { return h.stats.HP; },
    [](BuildStatistics& h, long double v) { h.stats.HP = static_cast<std::int32_t>(v); },
    true,
    {F::kStrengthAdd, F::kHPAdd}};
const Statistic kMP{[](const BuildStatistics& h) -> long double { return h.stats.MP; },
                    writeNothing,
                    true,
                    {F::kIntelligenceAdd, F::kMPAdd}};
const Statistic kTotalArmor{
    [](const BuildStatistics& h) -> long double { return h.totalArmor; },
    [](BuildStatistics& h, long double v) { h.totalArmor = static_cast<double>(v); },
    false,
    {F::kAgilityAdd, F::kArmorAdd}};
const Statistic kAttackSpeed{
    [](const BuildStatistics& h) -> long double { return h.stats.AttackSpeed; },
    writeNothing,
    true,
    {F::kAgilityAdd, F::kAttackSpeedAdd}};
const Statistic kAttackInterval{
    [](const BuildStatistics& h) -> long double { return h.stats.AttackInterval; },
    [](BuildStatistics& h, long double v) { h.stats.AttackInterval = static_cast<float>(v); },
    false,
    {F::kAgilityAdd, F::kAttackSpeedAdd}};
// One per primary attribute (quality 1, 2, 3); a hero of another quality
// keeps its damage whatever the items.
constexpr auto kReadDamageBonus = [](const BuildStatistics& h) -> long double {
    return h.stats.DamageBonus;
};
constexpr auto kWriteDamageBonus = [](BuildStatistics& h, long double v) {
    h.stats.DamageBonus = static_cast<std::int32_t>(v);
};
const Statistic kDamageBonusOf[] = {
    {kReadDamageBonus, kWriteDamageBonus, true, {}},
    {kReadDamageBonus,
     kWriteDamageBonus,
     true,
     {F::kStrengthAdd, F::kAttackAddA, F::kDamagePercent}},
    {kReadDamageBonus,
     kWriteDamageBonus,
     true,
     {F::kAgilityAdd, F::kAttackAddA, F::kDamagePercent}},
    {kReadDamageBonus,
     kWriteDamageBonus,
     true,
     {F::kIntelligenceAdd, F::kAttackAddA, F::kDamagePercent}},
};
const Statistic kHpRegain{[](const BuildStatistics& h) -> long double { return h.stats.HpRegain; },
                          writeNothing,
                          false,
                          {F::kStrengthAdd, F::kHPRegainA}};
const Statistic kMpRegain{[](const BuildStatistics& h) -> long double { return h.stats.MpRegain; },
                          writeNothing,
                          false,
                          {F::kIntelligenceAdd, F::kMPRegainA, F::kMPRegainAura}};
const Statistic kTotalMoveSpeed{
    [](const BuildStatistics& h) -> long double { return h.stats.TotalMoveSpeed; },
    writeNothing,
    true,
    {F::kMoveSpeedAdd, F::kMoveSpeedPercent}};

// How a figure is bounded: a statistic's own range, or a derived figure at
// the corners of one or two statistics' ranges.
struct FigureRecipe {
    const Statistic* first;
    const Statistic* second;  // nullptr: the figure is the first statistic
    bool derived;
};

FigureRecipe recipe(Figure figure, const HeroBase& hero) {
    const Statistic& kDamageBonus =
        kDamageBonusOf[hero.HeroQuality >= 1 && hero.HeroQuality <= 3 ? hero.HeroQuality : 0];
    switch (figure) {
        case Figure::kDps:
            return {&kDamageBonus, &kAttackInterval, true};
        case Figure::kEhp:
            return {&kHP, &kTotalArmor, true};
        case Figure::kDamage:
            return {&kDamageBonus, nullptr, true};
        case Figure::kHp:
            return {&kHP, nullptr, false};
        case Figure::kMp:
            return {&kMP, nullptr, false};
        case Figure::kArmor:
            return {&kTotalArmor, nullptr, false};
        case Figure::kAttackSpeed:
            return {&kAttackSpeed, nullptr, false};
        case Figure::kAttackInterval:
            return {&kAttackInterval, nullptr, false};
        case Figure::kHpRegen:
            return {&kHpRegain, nullptr, false};
        case Figure::kMpRegen:
            return {&kMpRegain, nullptr, false};
        case Figure::kMoveSpeed:
            return {&kTotalMoveSpeed, nullptr, false};
    }
    return {&kHP, nullptr, false};
}

Range statisticRange(const BuildEvaluator& evaluator, const Statistic& statistic,
                     const TotalsBox& box) {
    TotalsField varying[5];
    std::size_t count = 0;
    for (TotalsField f : statistic.reads) {
        const std::size_t i = static_cast<std::size_t>(f);
        if (box.lower[i] != box.upper[i]) varying[count++] = f;
    }
    Range range{kInfinity, -kInfinity};
    for (unsigned corner = 0; corner < (1u << count); ++corner) {
        CItem totals = box.base;
        for (std::size_t v = 0; v < count; ++v) {
            const std::size_t i = static_cast<std::size_t>(varying[v]);
            if (corner >> v & 1u)
                SetFieldUpperBound(totals, varying[v], box.upper[i]);
            else
                SetFieldLowerBound(totals, varying[v], box.lower[i]);
        }
        const long double value = statistic.read(evaluator.statistics(totals));
        if (std::isnan(value) || (statistic.integer && std::fabs(value) >= kSaturationGuard))
            return kUnknown;
        range.lower = std::min(range.lower, value);
        range.upper = std::max(range.upper, value);
    }
    return range;
}

long double lowerBound(const TotalsBox& box, TotalsField f) {
    return box.lower[static_cast<std::size_t>(f)];
}

// The damage bonus: the percentage part, ((DamageMin + DamageMax) × 0.5 + B)
// × (DamagePercent + ExtraDamagePercent) %, rises with the percentage while
// its base is not negative; and as B rises the flat B outgrows the
// percentage part's fall while the percentage is not below −100. `low` is
// the box's lowest corner, where the base is least.
bool damageBonusRises(const HeroBase& hero, const Extras& extras, const BuildStatistics& lowest,
                      const TotalsBox& box) {
    const Statistics& low = lowest.stats;
    if (!low.hasDamage) return true;  // no damage from items
    const long double primaryBonus = hero.HeroQuality == 1   ? low.BonusStrength
                                     : hero.HeroQuality == 2 ? low.BonusAgility
                                                             : low.BonusIntelligence;
    const long double base =
        (static_cast<long double>(low.DamageMin) + low.DamageMax) * 0.5L + primaryBonus;
    return base >= 0 && lowerBound(box, F::kDamagePercent) + extras[Build::kDamagePercent] >= -100;
}

// (MPRegainA / 100 + 1) × (intelligence with bonus): both factors not negative.
bool mpRegainRises(const BuildStatistics& low, const TotalsBox& box) {
    return static_cast<long double>(low.stats.Intelligence) + low.stats.BonusIntelligence >= 0 &&
           lowerBound(box, F::kMPRegainA) >= -100;
}

// (MoveSpeedPercent / 100 + 1) × (MoveSpeedAdd + MoveSpeed): likewise.
bool moveSpeedRises(const HeroBase& hero, const TotalsBox& box) {
    return lowerBound(box, F::kMoveSpeedPercent) >= -100 &&
           lowerBound(box, F::kMoveSpeedAdd) + hero.MoveSpeed >= 0;
}

// +1 where the statistic rises with every field it reads throughout the
// box, −1 where it falls with every one, nullopt where that is not known
// (then its corners decide).
std::optional<int> uniformDirection(const Statistic& s, const BuildEvaluator& evaluator,
                                    const BuildStatistics& calculated, const BuildStatistics& low,
                                    const TotalsBox& box) {
    const HeroBase& hero = evaluator.hero();
    if (&s == &kHP || &s == &kMP || &s == &kTotalArmor || &s == &kAttackSpeed || &s == &kHpRegain)
        return 1;
    // Attack speed divides the base attack time, whose sign the interval keeps.
    if (&s == &kAttackInterval) return calculated.stats.AttackInterval > 0 ? -1 : 1;
    if (&s == &kMpRegain) return mpRegainRises(low, box) ? std::optional<int>(1) : std::nullopt;
    if (&s == &kTotalMoveSpeed)
        return moveSpeedRises(hero, box) ? std::optional<int>(1) : std::nullopt;
    return damageBonusRises(hero, evaluator.extras(), low, box) ? std::optional<int>(1)
                                                                : std::nullopt;
}

}  // namespace

FigureBounds::FigureBounds(const BuildEvaluator& evaluator, const Goal& goal)
    : m_evaluator(evaluator), m_goal(goal), m_template(evaluator.statistics(CItem{})) {
    for (const GoalTerm& term : goal.terms) {
        const FigureRecipe r = recipe(term.figure, evaluator.hero());
        for (const Statistic* s : {r.first, r.second}) {
            if (!s) continue;
            for (TotalsField f : s->reads) {
                if (std::find(m_fields.begin(), m_fields.end(), f) == m_fields.end())
                    m_fields.push_back(f);
            }
        }
    }
}

long double FigureBounds::goalUpperBound(const TotalsBox& box) const {
    // Most statistics rise (or fall) with every field they read: then the
    // box's lowest and highest corners bound them all at once.
    CItem lowest = box.base, highest = box.base;
    for (TotalsField f : m_fields) {
        SetFieldLowerBound(lowest, f, box.lower[static_cast<std::size_t>(f)]);
        SetFieldUpperBound(highest, f, box.upper[static_cast<std::size_t>(f)]);
    }
    const BuildStatistics low = m_evaluator.statistics(lowest);
    const BuildStatistics high = m_evaluator.statistics(highest);
    const HeroBase& hero = m_evaluator.hero();
    const auto rangeOf = [&](const Statistic& s) -> Range {
        const std::optional<int> direction = uniformDirection(s, m_evaluator, m_template, low, box);
        if (!direction) return statisticRange(m_evaluator, s, box);
        const long double a = s.read(low), b = s.read(high);
        if (std::isnan(a) || std::isnan(b) ||
            (s.integer && std::max(std::fabs(a), std::fabs(b)) >= kSaturationGuard))
            return kUnknown;
        return {std::min(a, b), std::max(a, b)};
    };

    long double sum = 0;
    for (const GoalTerm& term : m_goal.terms) {
        if (term.weight == 0) continue;
        const FigureRecipe r = recipe(term.figure, hero);
        const Range first = rangeOf(*r.first);
        Range range = first;
        if (r.derived) {
            const Range second = r.second ? rangeOf(*r.second) : first;
            const Statistic& secondStatistic = r.second ? *r.second : *r.first;
            if (std::isinf(first.lower) || std::isinf(first.upper) || std::isinf(second.lower) ||
                std::isinf(second.upper))
                return kInfinity;
            range = {kInfinity, -kInfinity};
            // A derived figure is undefined where a statistic it reads lies
            // past one end (an attack interval not above 0, armour past the
            // pole) or where the hero has no damage at all: undefined at
            // every corner, it is undefined throughout the box.
            bool anyDefined = false, anyUndefined = false;
            for (long double a : {first.lower, first.upper}) {
                for (long double b : {second.lower, second.upper}) {
                    BuildStatistics corner = m_template;
                    r.first->write(corner, a);
                    secondStatistic.write(corner, b);
                    const std::optional<long double> value =
                        m_evaluator.figures(corner)[static_cast<std::size_t>(term.figure)];
                    if (value && std::isnan(*value)) return kInfinity;
                    (value ? anyDefined : anyUndefined) = true;
                    // EHP past the armour pole: its defined values nearby tend to 0.
                    range.lower = value ? std::min(range.lower, *value) : -kInfinity;
                    range.upper = std::max(range.upper, value ? *value : 0.0L);
                }
            }
            if (!anyDefined) return kNoDefinedValue;
            if (anyUndefined && term.figure != Figure::kEhp) return kInfinity;
        }
        const long double factor = term.weight * FigureSense(term.figure);
        // The goal's own expression, at the end of the range that raises it.
        sum += term.weight * FigureSense(term.figure) * (factor >= 0 ? range.upper : range.lower);
    }
    return std::isnan(sum) ? kInfinity : sum;
}

bool FigureBounds::goalRisesThroughout(const TotalsBox& box) const {
    // Every statistic below rises with every field it reads, whatever the
    // others, so the box's lowest corner gives each its least value.
    CItem lowest = box.base;
    for (TotalsField f : m_fields)
        SetFieldLowerBound(lowest, f, box.lower[static_cast<std::size_t>(f)]);
    const BuildStatistics low = m_evaluator.statistics(lowest);
    const FigureValues lowFigures = m_evaluator.figures(low);
    const HeroBase& hero = m_evaluator.hero();
    const auto damageRises = [&] { return damageBonusRises(hero, m_evaluator.extras(), low, box); };
    // A positive interval falls as attack speed rises.
    const bool intervalPositive = m_template.stats.AttackInterval > 0;

    for (const GoalTerm& term : m_goal.terms) {
        if (term.weight == 0) continue;
        if (term.weight < 0) return false;
        bool rises = true;
        switch (term.figure) {
            case Figure::kHp:
            case Figure::kMp:
            case Figure::kArmor:
            case Figure::kAttackSpeed:
            case Figure::kHpRegen:
                break;
            case Figure::kMoveSpeed:
                rises = moveSpeedRises(hero, box);
                break;
            case Figure::kAttackInterval:
                rises = m_template.stats.AttackInterval >= 0;
                break;
            case Figure::kMpRegen:
                rises = mpRegainRises(low, box);
                break;
            case Figure::kDamage:
                rises = damageRises();
                break;
            case Figure::kDps: {
                // Damage per hit × attacks per second: both rising, both not negative.
                const std::optional<long double>& perHit =
                    lowFigures[static_cast<std::size_t>(Figure::kDamage)];
                rises = damageRises() && intervalPositive && perHit && *perHit >= 0;
                break;
            }
            case Figure::kEhp:
                // HP × (1 + 0.06 × armour): both factors not negative.
                rises = low.stats.HP >= 0 && lowFigures[static_cast<std::size_t>(Figure::kEhp)];
                break;
        }
        if (!rises) return false;
    }
    return true;
}
