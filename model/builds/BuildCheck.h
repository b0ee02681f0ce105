#pragma once

#include "model/Build.h"

class HeroRecords;
class ItemCatalogue;

// Whether the data offers the build's hero and items, as the taverns and
// shops show them. Throws BuildCodeError (HeroNotOffered, ItemNotOffered)
// naming the first that is not.
void CheckOffered(const Build& build, const HeroRecords& heroes, const ItemCatalogue& items);
// The same against the opened data sets' records.
void CheckOffered(const Build& build);
