#pragma once

#include <string>
#include <vector>

#include "data/store/DatabaseWriter.h"
#include "tools/sampledata/RecordFile.h"
#include "tools/sampledata/Schema.h"

// The whole sample data set as read from its source directory: every row of
// both tables and the ten skill-list texts of hero 15 (UTF-8, as written).
class SourceTable {
public:
    SourceTable(const SampleSchema::Table& schema, std::vector<SourceRecord> records);

    const SampleSchema::Table& schema() const { return m_schema; }
    int rowCount() const { return static_cast<int>(m_records.size()); }
    // The value of a column of the record with this serial number; every
    // serial number 1 … rowCount has a record.
    const Variant& value(int serialNumber, const std::string& column) const;
    std::string text(int serialNumber, const std::string& column) const;
    int integer(int serialNumber, const std::string& column) const;
    bool offered(int serialNumber) const;

    // The table as the database holds it: the key column first.
    TableContent content() const;

private:
    const SampleSchema::Table& m_schema;
    std::vector<SourceRecord> m_records;  // index serialNumber − 1
};

struct SampleSource {
    SourceTable heroes;
    SourceTable items;
    std::vector<std::string> skillTexts;  // skill-list/1.txt … 10.txt
};

constexpr int kSkillListCount = 10;  // combined skills of hero 15, one text file each

// Reads heroes/tavern1..9.txt, items/shop01..12.txt and skill-list/1..10.txt
// under `directory`. Throws SampleDataError listing every fault found: the
// record files' own (see ReadRecordFile), a missing file, a serial number
// without a record.
SampleSource ReadSampleSource(const std::string& directory);
