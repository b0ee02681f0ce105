#pragma once

#include <cstdint>
#include <string_view>

// A column name with its case-insensitive hash computed once, at compile time
// where the name is a literal, so reading a column in the hot path costs a
// table probe and no string work.
class ColumnName {
public:
    constexpr ColumnName(std::string_view name) : m_name(name), m_key(hashFolded(name)) {}

    constexpr std::string_view name() const { return m_name; }
    constexpr std::uint64_t key() const { return m_key; }

    // FNV-1a over the ASCII-lower-cased bytes.
    static constexpr std::uint64_t hashFolded(std::string_view s) {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : s) {
            unsigned char u = static_cast<unsigned char>(c);
            if (u >= 'A' && u <= 'Z') u = static_cast<unsigned char>(u - 'A' + 'a');
            h = (h ^ u) * 1099511628211ull;
        }
        return h;
    }

private:
    std::string_view m_name;
    std::uint64_t m_key;
};
