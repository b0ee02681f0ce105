#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A column name with its case-insensitive hash computed once, at compile time
// where the name is a literal, so finding a column costs a table probe and
// one comparison of the name (data/ColumnIndex.h).
class ColumnName {
public:
    constexpr ColumnName(std::string_view name) : m_name(name), m_key(hashFolded(name)) {}

    constexpr std::string_view name() const { return m_name; }
    constexpr std::uint64_t key() const { return m_key; }

    // Equal with ASCII letters folded: how names of columns (and the truth
    // words of texts) compare.
    static constexpr bool equalFolded(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (fold(a[i]) != fold(b[i])) return false;
        return true;
    }

    // FNV-1a over the ASCII-lower-cased bytes.
    static constexpr std::uint64_t hashFolded(std::string_view s) {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : s) {
            h = (h ^ static_cast<unsigned char>(fold(c))) * 1099511628211ull;
        }
        return h;
    }

private:
    static constexpr char fold(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    std::string_view m_name;
    std::uint64_t m_key;
};
