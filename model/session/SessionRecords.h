#pragma once

#include <memory>

#include "model/ItemCatalogue.h"
#include "model/OpenedRecords.h"

// What a session knows of the game: the records the calculation reads
// (heroes with their taverns' offer, items' cells) and what the shops offer.
// Immutable and cheap to copy.
struct SessionRecords {
    GameRecords game;
    std::shared_ptr<const ItemCatalogue> catalogue;
};

// The records of the opened data sets (OpenedGameRecords, OpenedItemCatalogue).
SessionRecords OpenedSessionRecords();
