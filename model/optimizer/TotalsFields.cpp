/*
 * Maps each TotalsField to the CItem member that holds it, so a search can read a total or store a
 * bound into it by field index. The two switches split the fields between 32-bit integer members
 * and float members, and together they cover every enumerator: for any field exactly one of them
 * returns a member and the other nullptr. FieldValue and the bound setters try the float table
 * first and otherwise dereference the integer one.
 */
#include "model/optimizer/TotalsFields.h"

#include <cmath>

#include "model/IntegerRange.h"

namespace {

// Gives nullptr for the four single-precision fields, so callers ask singleMember first.
std::int32_t CItem::*integerMember(TotalsField field) {
    switch (field) {
        case TotalsField::kStrengthAdd:
            return &CItem::StrengthAdd;
        case TotalsField::kAgilityAdd:
            return &CItem::AgilityAdd;
        case TotalsField::kIntelligenceAdd:
            return &CItem::IntelligenceAdd;
        case TotalsField::kAttackAddA:
            return &CItem::AttackAddA;
        case TotalsField::kDamagePercent:
            return &CItem::DamagePercent;
        case TotalsField::kHPAdd:
            return &CItem::HPAdd;
        case TotalsField::kMPAdd:
            return &CItem::MPAdd;
        case TotalsField::kMoveSpeedAdd:
            return &CItem::MoveSpeedAdd;
        case TotalsField::kMoveSpeedPercent:
            return &CItem::MoveSpeedPercent;
        case TotalsField::kAttackSpeedAdd:
            return &CItem::AttackSpeedAdd;
        default:
            return nullptr;
    }
}

float CItem::*singleMember(TotalsField field) {
    switch (field) {
        case TotalsField::kArmorAdd:
            return &CItem::ArmorAdd;
        case TotalsField::kHPRegainA:
            return &CItem::HPRegainA;
        case TotalsField::kMPRegainA:
            return &CItem::MPRegainA;
        case TotalsField::kMPRegainAura:
            return &CItem::MPRegainAura;
        default:
            return nullptr;
    }
}

// `direction` is +1 for an upper bound and -1 for a lower one. It sets the way every rounding
// goes, so the stored value never cuts into the range the bound allows.
void setBound(CItem& totals, TotalsField field, long double value, long double direction) {
    if (std::isnan(value)) value = direction * INFINITY;  // nothing known: the widest bound
    if (float CItem::*single = singleMember(field)) {
        float stored = static_cast<float>(value);
        // A negative product means the float rounding moved the value inward, and one step outward
        // puts it back. Example: a lower bound of 1/3 becomes 0.333333343 as a float, which is
        // above 1/3, so it steps down to about 0.33333331.
        if ((static_cast<long double>(stored) - value) * direction < 0) {
            stored = std::nextafter(stored, static_cast<float>(direction * INFINITY));
        }
        totals.*single = stored;
        return;
    }
    // Upper bounds round up and lower ones round down: an upper 2.3 stores 3 and a lower 2.3
    // stores 2. An infinite bound from the NaN case reaches saturateIntegral as it is.
    const long double whole = direction > 0 ? std::ceil(value) : std::floor(value);
    totals.*integerMember(field) = IntegerRange::saturateIntegral(whole);
}

}  // namespace

bool IsSingleField(TotalsField field) {
    return singleMember(field) != nullptr;
}

long double FieldValue(const CItem& totals, TotalsField field) {
    if (float CItem::*single = singleMember(field)) return totals.*single;
    return totals.*integerMember(field);
}

void SetFieldLowerBound(CItem& totals, TotalsField field, long double value) {
    setBound(totals, field, value, -1);
}

void SetFieldUpperBound(CItem& totals, TotalsField field, long double value) {
    setBound(totals, field, value, 1);
}
