#include "data/ColumnName.h"
#include "data/DataAccess.h"
#include "data/DataError.h"
#include "model/CommonHero.h"
#include "model/FailureSink.h"
#include "model/Messages.h"
#include "model/RecordFields.h"

CHero CurrentHero;

namespace {

constexpr std::string_view kHeroSN = "HeroSN";

}  // namespace

void CHero::LoadHero() {
    LoadHero(ProcedureFailures());
}

void CHero::LoadHero(FailureSink& failures) {
    try {
        DataSet& heroes = DataMo->ADODataSetHero;
        // A number without a row fails: reading on would load whatever row
        // happens to be current.
        if (heroes.Locate(kHeroSN, HeroSN)) {
            // A failing column ends the reading: the fields before it hold the
            // new row's values, it and those after it the old ones.
            for (const HeroField& field : kHeroFields) {
                if (!field.column.empty())
                    AssignLoadedField(*this, field, heroes.FieldValue(ColumnName(field.column)));
            }
            return;
        }
    } catch (const DataError&) {
        // Reported below, like a missing row.
    }
    failures.fail(Messages::kDatabaseModelError);
}
