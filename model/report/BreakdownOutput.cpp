/*
 * Renders a per-field breakdown of labelled steps, each with a value, as text and as JSON. Each
 * value is formatted the way the named hero or item field stores it. For text, the value is
 * written into a default-constructed record and printed by the same FieldText that the stats
 * listing uses. For JSON, the member's type picks integer, 9-digit or 17-digit output. Names are
 * looked up in kHeroFields before kItemFields, and a name in neither is treated as a double.
 */
#include "model/report/BreakdownOutput.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "model/RecordFields.h"
#include "model/report/RecordText.h"

namespace {

// Significant digits that read a double and a single back unchanged, as
// the records are printed.
constexpr int kDoubleDigits = 17;
constexpr int kSingleDigits = 9;

// Linear search of a field table by name; the first match wins, and nullptr means no field has
// that name.
template <class Record, class Fields>
const auto* fieldNamed(const Fields& fields, std::string_view name) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const auto& field) { return field.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

// The value put into a record's field of that name, so that the record's
// own printing shows it; false for a name no record has.
template <class Record, class Field>
bool holdIn(Record& record, const Field& field, Extended value) {
    // The value is converted to the member's own type, so the printed text shows it as that member
    // would hold it. Members that are not arithmetic, such as text, cannot hold a number and give
    // false.
    return std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_arithmetic_v<T>) {
                record.*member = static_cast<T>(value);
                return true;
            } else {
                return false;
            }
        },
        field.member);
}

// Declared and never defined. Only its return type is used, inside decltype, to name the type a
// member pointer points at.
template <class Record, class T>
T memberValue(T Record::*);  // the type of a member, for decltype only

// How the record holds a field: its kind of number.
enum class Kind { Integer, Single, Double };

// float is tested before the integral check. Anything else, including a name that neither table
// has, counts as Double.
Kind kindOf(std::string_view field) {
    const auto kind = [](const auto& member) {
        return std::visit(
            [](auto m) {
                using T = decltype(memberValue(m));
                if constexpr (std::is_same_v<T, float>) return Kind::Single;
                if constexpr (std::is_integral_v<T>) return Kind::Integer;
                return Kind::Double;
            },
            member);
    };
    if (const HeroField* f = fieldNamed<CHero>(kHeroFields, field)) return kind(f->member);
    if (const ItemField* f = fieldNamed<CItem>(kItemFields, field)) return kind(f->member);
    return Kind::Double;
}

// Hero fields are tried first. A field that holdIn cannot fill falls through to the item table and
// then to plain 17-digit output.
std::string valueText(std::string_view field, Extended value) {
    if (const HeroField* f = fieldNamed<CHero>(kHeroFields, field)) {
        CHero hero;
        if (holdIn(hero, *f, value)) return FieldText(hero, *f);
    }
    if (const ItemField* f = fieldNamed<CItem>(kItemFields, field)) {
        CItem items;
        if (holdIn(items, *f, value)) return FieldText(items, *f);
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", kDoubleDigits, static_cast<double>(value));
    return buffer;
}

}  // namespace

// Example: a field with two steps prints its label and name, then the two steps indented by two
// spaces, then "  = " with the last step's value. A field with no steps prints only its heading.
std::string BreakdownText(const std::vector<FieldBreakdown>& fields) {
    std::string out;
    for (const FieldBreakdown& field : fields) {
        out += field.label + " " + field.field + "\n";
        for (const FieldBreakdown::Line& line : field.lines) out += "  " + line.text + "\n";
        if (!field.lines.empty())
            out += "  = " + valueText(field.field, field.lines.back().value) + "\n";
    }
    return out;
}

void WriteBreakdown(JsonWriter& json, const std::vector<FieldBreakdown>& fields) {
    json.beginObject();
    for (const FieldBreakdown& field : fields) {
        json.key(field.field);
        json.beginArray();
        for (const FieldBreakdown::Line& line : field.lines) {
            json.beginObject();
            json.key("text");
            json.text(line.text);
            json.key("value");
            // The kind is looked up by name on every line. An integer field's value is converted
            // to a 64-bit integer. A single's value is narrowed to float before it is widened
            // again and printed with 9 digits.
            switch (kindOf(field.field)) {
                case Kind::Integer:
                    json.integer(static_cast<std::int64_t>(line.value));
                    break;
                case Kind::Single:
                    json.real(static_cast<float>(line.value), kSingleDigits);
                    break;
                case Kind::Double:
                    json.real(static_cast<double>(line.value), kDoubleDigits);
            }
            json.endObject();
        }
        json.endArray();
    }
    json.endObject();
}
