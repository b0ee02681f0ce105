/*
 * Writes an OptimizerResult as one JSON object with a fixed key order. It starts with found, then
 * inventory and price only when something was found, then goal, and value only when found. Next
 * come proven and evaluations, cancelled only when set, and the ranked list, which is always
 * present even when empty. Shortfall appears only when a limit was out of reach, and hero and
 * items only when a shown build is given. The helper writers add keys to an object the caller has
 * already opened.
 */
#include "model/report/OptimizerJson.h"

#include "model/report/RecordText.h"

void WriteInventory(JsonWriter& json, const InventorySlots& inventory) {
    json.key("inventory");
    json.beginArray();
    for (std::int32_t sn : inventory) json.integer(sn);
    json.endArray();
}

void WriteProof(JsonWriter& json, bool proven, std::uint64_t evaluations) {
    json.key("proven");
    json.boolean(proven);
    json.key("evaluations");
    // The unsigned count is written as a signed 64-bit integer.
    json.integer(static_cast<std::int64_t>(evaluations));
}

void WriteRanked(JsonWriter& json, const RankedInventory& ranked) {
    WriteInventory(json, ranked.inventory);
    json.key("price");
    json.integer(ranked.price);
    json.key("value");
    WriteValue(json, ranked.value);
}

void WriteValue(JsonWriter& json, const std::optional<long double>& value) {
    if (value)
        json.real(static_cast<double>(*value), 17);
    else
        json.null();
}

std::string OptimizerResultJson(std::string_view goalText, const OptimizerResult& result,
                                const ShownBuild* shown) {
    JsonWriter json;
    json.beginObject();
    json.key("found");
    json.boolean(result.found);
    if (result.found) {
        WriteInventory(json, result.inventory);
        json.key("price");
        json.integer(result.price);
    }
    json.key("goal");
    json.text(goalText);
    if (result.found) {
        json.key("value");
        WriteValue(json, result.value);
    }
    WriteProof(json, result.proven, result.evaluations);
    // Only a caller's progress callback stops a search early; the command
    // line's never does.
    if (result.cancelled) {
        json.key("cancelled");
        json.boolean(true);
    }
    json.key("ranked");
    json.beginArray();
    // Each ranked entry is its own object holding inventory, price and value.
    for (const RankedInventory& ranked : result.ranked) {
        json.beginObject();
        WriteRanked(json, ranked);
        json.endObject();
    }
    json.endArray();
    if (result.shortfall) {
        json.key("shortfall");
        json.beginObject();
        json.key("figure");
        json.text(FigureName(result.shortfall->limit.figure));
        json.key("atLeast");
        json.boolean(result.shortfall->limit.atLeast);
        json.key("limit");
        WriteValue(json, result.shortfall->limit.value);
        json.key("reached");
        WriteValue(json, result.shortfall->reached);
        json.endObject();
    }
    // shown is optional; with a null pointer neither "hero" nor "items" appears.
    if (shown) WriteHeroAndItems(json, shown->hero, "hero", shown->evaluation.items, "items");
    json.endObject();
    // No trailing line break here, unlike HeroRankingJson.
    return json.result();
}
