#pragma once

#include <string>

// Builds a complete Data tree from a sample-data source directory: the
// encrypted hsdata.mdb, every picture the window loads and the GBK
// skill-list texts of hero 15. The tree is written into a fresh directory
// beside `dataDirectory` and renamed into place at the end, replacing an
// existing tree; a failure leaves what was there before. The output depends
// only on the sources: the same sources give the same bytes.
// Throws SampleDataError (the sources, a text without a GBK form, a file
// that cannot be written) or DataError (the database).
void BuildDataTree(const std::string& sourceDirectory, const std::string& dataDirectory,
                   const std::string& password);
