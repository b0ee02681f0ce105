#include "data/ColumnIndex.h"

ColumnIndex::ColumnIndex(std::vector<std::string> names, Hash hash) : m_names(std::move(names)) {
    std::size_t size = 8;
    while (size < m_names.size() * 2) size *= 2;
    m_slots.assign(size, -1);
    m_slotMask = size - 1;
    // In column order, so that of two columns of one name the first sits
    // earlier on the probe path and wins.
    for (std::size_t c = 0; c < m_names.size(); ++c) {
        const std::uint64_t key = hash(m_names[c]);
        m_keys.push_back(key);
        std::size_t s = key & m_slotMask;
        while (m_slots[s] >= 0) s = (s + 1) & m_slotMask;
        m_slots[s] = static_cast<int>(c);
    }
}
