#pragma once

#include <string>
#include <vector>

#include "data/Variant.h"
#include "tools/sampledata/Schema.h"

// One record of a source file: its serial number, the line of its "@ SN"
// and one value per column of the table, in the table's column order. Truth
// values are integers 0 and 1; the columns an unoffered record leaves out are
// 0 or the empty text.
struct SourceRecord {
    int serialNumber = 0;
    int line = 0;
    std::vector<Variant> values;
};

// Reads the text of one record file (UTF-8) of the given tavern or shop.
// Every fault is reported, each as "file:line: what" on a line of its own,
// in one SampleDataError. Whether every serial number of the group is there
// is the caller's question.
std::vector<SourceRecord> ReadRecordFile(const std::string& text, const std::string& fileName,
                                         const SampleSchema::Table& table, int group);
