#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ColumnName.h"

// A table's column names and the look-up from a name to its index: an
// open-addressing table keyed by the name's folded hash. The hash only
// chooses where the search starts and skips the slots of other keys; a
// column is found only when its name equals the one asked for (letters
// folded), so two names that share a hash each find their own column and a
// name the table lacks finds none, whatever its hash.
class ColumnIndex {
public:
    using Hash = std::uint64_t (*)(std::string_view name);

    ColumnIndex() : ColumnIndex(std::vector<std::string>{}) {}
    // hash must be the one the callers' keys were made with: ColumnName's.
    explicit ColumnIndex(std::vector<std::string> names, Hash hash = &ColumnName::hashFolded);

    const std::vector<std::string>& names() const { return m_names; }

    // The first column of that name, -1 when there is none. key is the
    // name's hash (ColumnName::key()).
    int find(std::uint64_t key, std::string_view name) const {
        for (std::size_t s = key & m_slotMask;; s = (s + 1) & m_slotMask) {
            const int column = m_slots[s];
            if (column < 0) return -1;
            const auto c = static_cast<std::size_t>(column);
            if (m_keys[c] == key && ColumnName::equalFolded(m_names[c], name)) return column;
        }
    }

private:
    std::vector<std::string> m_names;
    std::vector<std::uint64_t> m_keys;  // by column
    std::vector<int> m_slots;           // column index or -1; at most half full
    std::size_t m_slotMask = 0;
};
