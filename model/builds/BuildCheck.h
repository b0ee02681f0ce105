#pragma once

#include "model/Build.h"

class DataSet;

// Whether this data set offers the build's hero and items, as the taverns
// and shops show them: a row with its availability set. Throws
// BuildCodeError (HeroNotOffered, ItemNotOffered) naming the first that is
// not. Moves the data sets' current rows, as every read does.
void CheckOffered(const Build& build, DataSet& heroes, DataSet& items);
