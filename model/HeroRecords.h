#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/CommonHero.h"
#include "model/HeroBase.h"

class DataTable;

// Every hero's database values, read once after HeroData opens, so that any
// hero can be looked at without moving the data set's row or touching
// CurrentHero. Immutable once built, so it can be shared with other threads.
class HeroRecords {
public:
    struct Entry {
        // HeroSN and the 54 database fields, as LoadHero fills them; every
        // other field keeps its default.
        CHero hero;
        // Its values the statistics use.
        HeroBase base;
        // False when a column failed (missing, Null, not convertible): the
        // fields from that column on keep their defaults, and LoadHero would
        // report the database failure for this hero.
        bool complete = false;
        // Whether its tavern shows it: the Available cell is true. A cell
        // that does not convert, or no such column, counts as not offered.
        bool offered = false;
    };

    // The HeroData table's rows; a table without rows gives no entries.
    explicit HeroRecords(const DataTable& heroes);

    // The hero of a serial number (the first row holding it), or nullptr.
    const Entry* find(std::int32_t sn) const {
        const auto found = m_bySerialNumber.find(sn);
        return found == m_bySerialNumber.end() ? nullptr : &m_entries[found->second];
    }
    // Whether a tavern shows the hero: its serial number is in a tavern's
    // grid and its row is marked available.
    bool offers(std::int32_t sn) const;
    // One entry per serial number, in the table's row order.
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::int64_t, std::size_t> m_bySerialNumber;
};
