#pragma once

#include <memory>

#include "model/HeroRecords.h"
#include "model/ItemCatalogue.h"
#include "model/ItemRecords.h"

// Both tables as the calculation reads them. Cheap to copy; what it holds
// never changes, so a copy can go to another thread and outlive a reopening
// of the data sets.
class GameRecords {
public:
    GameRecords(std::shared_ptr<const HeroRecords> heroes, std::shared_ptr<const ItemRecords> items)
        : m_heroes(std::move(heroes)), m_items(std::move(items)) {}

    const HeroRecords& heroes() const { return *m_heroes; }
    const ItemRecords& items() const { return *m_items; }

private:
    std::shared_ptr<const HeroRecords> m_heroes;
    std::shared_ptr<const ItemRecords> m_items;
};

// The records of the data module's data sets (DataMo), copied on the first
// call after each time they open and kept until they open again. Call from
// the thread that opens the data sets (the window's); hand the result to
// others. Throws DataError when there is no data module.
GameRecords OpenedGameRecords();
// The item records alone: the window's recomputation needs no heroes.
const ItemRecords& OpenedItemRecords();
// What the opened item table's shops offer, kept as the records are.
std::shared_ptr<const ItemCatalogue> OpenedItemCatalogue();
