#include "model/ListingHints.h"

namespace {

constexpr const char* kNoKey = "-";  // ItemSKey of an item without a key
constexpr const char* kLineBreak = "\r";
constexpr const char* kPriceSign = "￥";

Variant text(std::string value) {
    return Variant::text(std::move(value));
}

// A column value as text for the sum; Null stays Null so that it spreads.
Variant asText(const Variant& value) {
    return value.isNull() ? value : text(value.toText());
}

}  // namespace

std::string HeroPortraitHint(std::int32_t heroSN, const Variant& heroName) {
    return (text(std::to_string(heroSN)) + text("_") + asText(heroName)).toText();
}

std::string ItemHint(const ItemHintColumns& columns) {
    const std::string key = columns.key.toText();
    const std::string keyText = key == kNoKey ? std::string(" ") : "(" + key + ")";
    const Variant hint =
        asText(columns.nameCN) + text(keyText) + text(kLineBreak) + asText(columns.nameEN) +
        text(kLineBreak) + text(kPriceSign + std::to_string(columns.price.toInt())) +
        text(kLineBreak) + asText(columns.function) + text(kLineBreak) + asText(columns.built);
    return hint.toText();
}
