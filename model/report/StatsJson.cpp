/*
 * Writes one JSON object: the shown hero's fields and the item totals, then the derived figures,
 * then a breakdown member only when the pointer is non-null.
 */
#include "model/report/StatsJson.h"

#include "model/report/BreakdownOutput.h"
#include "model/report/RecordText.h"

void WriteStatsRecord(JsonWriter& json, const CHero& shown, const Evaluation& evaluation,
                      const std::vector<FieldBreakdown>* breakdown) {
    json.beginObject();
    WriteHeroAndItems(json, shown, "hero", evaluation.items, "items");
    json.key("derived");
    WriteDerivedFigures(json, evaluation.derived);
    if (breakdown != nullptr) {
        json.key("breakdown");
        WriteBreakdown(json, *breakdown);
    }
    json.endObject();
}
