/*
 * Reduces the hero and item tables to one 32-bit number that depends on the table names, column
 * names and cell values, but not on the order of rows or columns. Each row is hashed with its
 * columns sorted by name. The row hashes are sorted and hashed after the table's name. The two
 * table hashes are then combined and folded to 32 bits.
 */
#include "model/builds/DataFingerprint.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

#include "data/DataTable.h"

namespace {

// 64-bit FNV-1a, fed field by field.
class Hash {
public:
    void bytes(std::string_view text) {
        number(text.size());  // the length keeps "ab"+"c" apart from "a"+"bc"
        for (char c : text) mix(static_cast<std::uint8_t>(c));
    }
    void number(std::uint64_t value) {
        // Eight bytes, low byte first, so every number feeds the same width whatever its value.
        for (int shift = 0; shift < 64; shift += 8) mix(static_cast<std::uint8_t>(value >> shift));
    }
    std::uint64_t value() const { return m_value; }

private:
    void mix(std::uint8_t byte) {
        m_value ^= byte;
        // FNV-1a step: XOR the byte in, then multiply by the 64-bit FNV prime.
        m_value *= 0x100000001B3ull;
    }
    std::uint64_t m_value = 0xCBF29CE484222325ull;
};

// A value by what it means, not how it is stored: a truth value is the
// integer it stands for, a real its text, binary bytes as they are.
void hashValue(Hash& hash, const Variant& value) {
    // A tag goes before each value, so the text "1" hashes differently from the integer 1.
    switch (value.kind()) {
        case Variant::Kind::Null:
            hash.number(0);
            break;
        case Variant::Kind::Integer:
        case Variant::Kind::Boolean:
            hash.number(1);
            hash.number(static_cast<std::uint64_t>(value.toInt64()));
            break;
        case Variant::Kind::Real:
            hash.number(2);
            hash.bytes(value.toText());
            break;
        case Variant::Kind::Text:
            hash.number(3);
            hash.bytes(value.toText());
            break;
        case Variant::Kind::Binary:
            hash.number(4);
            hash.bytes(value.bytes());
            break;
    }
}

std::uint64_t tableHash(const DataTable& table) {
    const std::vector<std::string>& columns = table.columns();
    std::vector<std::size_t> byName(columns.size());
    std::iota(byName.begin(), byName.end(), 0);
    // Sorting the column indices by name makes each row's hash independent of the column order.
    std::sort(byName.begin(), byName.end(),
              [&](std::size_t a, std::size_t b) { return columns[a] < columns[b]; });

    std::vector<std::uint64_t> rowHashes;
    for (int row = 0; row < table.rowCount(); ++row) {
        Hash hash;
        for (std::size_t c : byName) {
            hash.bytes(columns[c]);
            hashValue(hash, table.cell(row, static_cast<int>(c)));
        }
        rowHashes.push_back(hash.value());
    }
    // Sorted row hashes make the result independent of the row order; a duplicated row still
    // counts twice.
    std::sort(rowHashes.begin(), rowHashes.end());

    Hash hash;
    hash.bytes(table.name());
    for (std::uint64_t row : rowHashes) hash.number(row);
    return hash.value();
}

}  // namespace

std::uint32_t DataFingerprint(const DataTable& heroes, const DataTable& items) {
    Hash hash;
    hash.number(tableHash(heroes));
    hash.number(tableHash(items));
    // XOR of the high and low halves folds the 64-bit hash to 32 bits.
    return static_cast<std::uint32_t>(hash.value() ^ (hash.value() >> 32));
}
