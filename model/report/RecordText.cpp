/*
 * Turns hero and item records into text and JSON through the field tables, whose entries pair a
 * name with a member pointer held in a variant. std::visit on that variant resolves the member's
 * type at compile time, and the type chooses the format. Strings stay unchanged, floats get 9
 * significant digits, doubles 17 and integers plain decimal, so a printed number reads back as the
 * same value. The text listings align names into a column, and the JSON writers add keys to an
 * object the caller has opened.
 */
#include "model/report/RecordText.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <type_traits>

namespace {

// Significant digits that read a double and a single back unchanged.
constexpr int kDoubleDigits = 17;
constexpr int kSingleDigits = 9;

// Example: 0.1f prints as 0.100000001 and the double 0.1 as 0.10000000000000001. A long double is
// printed through a double with 17 digits.
template <class T>
std::string valueText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g",
                      std::is_same_v<T, float> ? kSingleDigits : kDoubleDigits,
                      static_cast<double>(value));
        return buffer;
    } else {
        return std::to_string(value);
    }
}

// Follows the same type rules as valueText, but leaves the formatting to the JSON writer. Any
// member that is neither a string nor floating point goes through integer.
template <class T>
void writeValue(JsonWriter& json, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        json.text(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        json.real(value, std::is_same_v<T, float> ? kSingleDigits : kDoubleDigits);
    } else {
        json.integer(value);
    }
}

template <class Record, class Field>
std::string fieldText(const Record& record, const Field& field) {
    return std::visit([&](auto member) { return valueText(record.*member); }, field.member);
}

template <class Record, class Field>
void writeFields(JsonWriter& json, const Record& record, std::span<const Field> fields) {
    for (const Field& field : fields) {
        json.key(field.name);
        std::visit([&](auto member) { writeValue(json, record.*member); }, field.member);
    }
}

// Only line feeds and carriage returns are escaped, so a multi-line value keeps to its row in the
// listing. Every other character is copied, backslashes included.
std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

std::string FieldText(const CHero& hero, const HeroField& field) {
    return fieldText(hero, field);
}
std::string FieldText(const CItem& items, const ItemField& field) {
    return fieldText(items, field);
}

// Keeps the kHeroFields entries whose column is not empty, in table order.
std::vector<HeroField> LoadedHeroFields() {
    std::vector<HeroField> loaded;
    std::copy_if(kHeroFields.begin(), kHeroFields.end(), std::back_inserter(loaded),
                 [](const HeroField& f) { return !f.column.empty(); });
    return loaded;
}

void WriteFields(JsonWriter& json, const CHero& hero, std::span<const HeroField> fields) {
    writeFields(json, hero, fields);
}

void WriteFields(JsonWriter& json, const CItem& items, std::span<const ItemField> fields) {
    writeFields(json, items, fields);
}

void WriteHeroAndItems(JsonWriter& json, const CHero& hero, std::string_view heroKey,
                       const CItem& items, std::string_view itemsKey) {
    json.key(heroKey);
    json.beginObject();
    WriteFields(json, hero, kHeroFields);
    json.endObject();
    json.key(itemsKey);
    json.beginObject();
    WriteFields(json, items, kItemFields);
    json.endObject();
}

void WriteDerivedFigures(JsonWriter& json, const DerivedFigures& derived) {
    const std::pair<const char*, std::optional<Extended>> figures[] = {
        {"damagePerHit", derived.damagePerHit},
        {"attacksPerSecond", derived.attacksPerSecond},
        {"dps", derived.dps},
        {"ehp", derived.ehp},
    };
    json.beginObject();
    for (const auto& [name, value] : figures) {
        json.key(name);
        if (value)
            json.real(static_cast<double>(*value), 17);
        else
            json.null();
    }
    json.endObject();
}

// The width is the longest name measured in bytes, and each name is padded to that width plus two
// spaces. Example: "hp" and "armor" give width 5, so "hp" gets five spaces before its value and
// "armor" two. No rows gives an empty string.
std::string AlignedListing(const std::vector<NamedValue>& rows) {
    std::size_t width = 0;
    for (const auto& [name, value] : rows) width = std::max(width, name.size());
    std::string out;
    for (const auto& [name, value] : rows) {
        out += name;
        out += std::string(width - name.size() + 2, ' ');
        out += oneLine(value);
        out += '\n';
    }
    return out;
}

std::string StatsListing(const CHero& hero, const CItem& items) {
    std::vector<NamedValue> heroRows, itemRows;
    for (const HeroField& field : kHeroFields)
        heroRows.emplace_back(field.name, FieldText(hero, field));
    for (const ItemField& field : kItemFields)
        itemRows.emplace_back(field.name, FieldText(items, field));
    // Two blocks, each headed by its name, with a blank line between them. Every field of both
    // tables is listed, in table order.
    return "hero\n" + AlignedListing(heroRows) + "\nitems\n" + AlignedListing(itemRows);
}
