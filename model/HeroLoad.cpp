#include <type_traits>

#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"
#include "model/CommonHero.h"
#include "model/Messages.h"
#include "model/PlatformService.h"
#include "model/RecordFields.h"

CHero CurrentHero;

namespace {

constexpr std::string_view kHeroSN = "HeroSN";

// Reads one column into its field with the column's conversion; a real
// destined for a single field is rounded from the double (1.7 → 1.70000005).
void loadField(CHero& hero, const HeroField& field, const DataSet& heroes) {
    const Variant& value = heroes.FieldValue(ColumnName(field.column));
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(hero.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                hero.*member = value.toText();
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                hero.*member = value.toInt();
            } else {
                hero.*member = static_cast<T>(value.toReal());
            }
        },
        field.member);
}

}  // namespace

void CHero::LoadHero() {
    try {
        DataSet& heroes = DataMo->ADODataSetHero;
        // A number without a row fails: reading on would load whatever row
        // happens to be current.
        if (heroes.Locate(kHeroSN, HeroSN)) {
            // A failing column ends the reading: the fields before it hold the
            // new row's values, it and those after it the old ones.
            for (const HeroField& field : kHeroFields) {
                if (!field.column.empty()) loadField(*this, field, heroes);
            }
            return;
        }
    } catch (const DataError&) {
        // Reported below, like a missing row.
    }
    FailWithMessage(Messages::kDatabaseModelError);
}
