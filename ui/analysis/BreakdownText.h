#pragma once

#include <QString>
#include <cstddef>
#include <functional>

#include "model/analysis/Breakdown.h"

// The breakdown's texts as a player reads them. The calculation's steps
// carry every figure to its last digit (a single's 1.60000002384186); the
// page shows them as the window rounds, with the exact text as the tip.

// At most two decimals, trailing zeros dropped: 87, 1.6, 12.25.
QString ShownNumber(Extended value);

// A step's text with its long numbers rounded to two decimals, a storing
// step that changes nothing as shown left out ("= 1.6 → 1.6，存为单精度"
// reads "= 1.6"), and "物品N" by the shop's name for item N where it has one.
using ItemNamer = std::function<QString(int sn)>;
QString ReadableStep(const QString& exact, const ItemNamer& itemName);

// Whether a line changes its field (a rule's note always counts): an item
// that adds nothing does not.
bool LineContributes(const FieldBreakdown& field, std::size_t line);
