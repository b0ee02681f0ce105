/*
 * Loads the sample-data source directory: the hero and item tables, each spread over one file per
 * group, and the numbered skill-list texts. Faults from every file are gathered in one string and
 * thrown together as a single SampleDataError, so one run shows every problem. Each table's
 * records are merged across groups, sorted by serial number and wrapped in a SourceTable. A
 * SourceTable looks values up by serial number and column name and can turn its records into a
 * TableContent with the serial number as key column.
 */
#include "tools/sampledata/SampleSource.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <optional>

#include "tools/sampledata/SampleDataError.h"

namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // Gives nullopt when the file cannot be opened. Otherwise the bytes come back as they are,
    // with no decoding.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

// Reads every group file of a table; faults are added to `errors` so that one
// run reports the whole set's problems.
std::vector<SourceRecord> readTable(const std::string& directory, const std::string& folder,
                                    const SampleSchema::Table& schema, std::string& errors) {
    std::vector<SourceRecord> all;
    for (int group = 1; group <= schema.groupCount(); ++group) {
        const std::string name = folder + "/" + schema.fileNameFor(group);
        const std::optional<std::string> text = readWholeFile(directory + "/" + name);
        if (!text) {
            errors += name + ": cannot be read\n";
            continue;
        }
        try {
            std::vector<SourceRecord> records = ReadRecordFile(*text, name, schema, group);
            // ReadRecordFile has already rejected duplicate serials and serials from other groups,
            // so each record maps to one place. Example with 12 rows per file: group 2 holds
            // 13…24, and serial 15 sets place 3 (index 2).
            std::vector<bool> present(schema.rowsPerFile, false);
            for (const SourceRecord& r : records)
                present[(r.serialNumber - 1) % schema.rowsPerFile] = true;
            for (int place = 1; place <= schema.rowsPerFile; ++place) {
                if (!present[place - 1]) {
                    // Converts the place back to a serial: group 2, place 3 gives 12 + 3 = 15.
                    errors += name + ": no record for serial number " +
                              std::to_string((group - 1) * schema.rowsPerFile + place) + "\n";
                }
            }
            // The records of a file with gaps are still kept. The gap error stops ReadSampleSource
            // from ever returning them.
            std::move(records.begin(), records.end(), std::back_inserter(all));
        } catch (const SampleDataError& e) {
            // The reader's message has its last newline removed, so one is added back to keep one
            // fault per line.
            errors += std::string(e.what()) + "\n";
        }
    }
    // Once no place is missing, sorting puts serial n at index n - 1, which SourceTable::value
    // relies on.
    std::sort(all.begin(), all.end(), [](const SourceRecord& a, const SourceRecord& b) {
        return a.serialNumber < b.serialNumber;
    });
    return all;
}

}  // namespace

SourceTable::SourceTable(const SampleSchema::Table& schema, std::vector<SourceRecord> records)
    : m_schema(schema), m_records(std::move(records)) {}

const Variant& SourceTable::value(int serialNumber, const std::string& column) const {
    const SampleSchema::Column* c = m_schema.find(column);
    // The lookup is by position, not by search. An unknown column, or a serial outside 1 to the
    // record count, throws an error naming the table, serial and column.
    if (!c || serialNumber < 1 || serialNumber > int(m_records.size()))
        throw SampleDataError(m_schema.name + ": no value " + std::to_string(serialNumber) + " " +
                              column);
    return m_records[serialNumber - 1]
        .values[static_cast<std::size_t>(c - m_schema.columns.data())];
}

std::string SourceTable::text(int serialNumber, const std::string& column) const {
    return value(serialNumber, column).toText();
}

int SourceTable::integer(int serialNumber, const std::string& column) const {
    return value(serialNumber, column).toInt();
}

bool SourceTable::offered(int serialNumber) const {
    // Reads the availability column through integer, so any nonzero value counts as offered.
    return integer(serialNumber, m_schema.availabilityColumn) != 0;
}

// Puts the key column before the schema's columns and the serial number before each row's values,
// so every row has one value more than its SourceRecord.
TableContent SourceTable::content() const {
    TableContent table;
    table.name = m_schema.name;
    table.columns.push_back(m_schema.keyColumn);
    for (const SampleSchema::Column& c : m_schema.columns) table.columns.push_back(c.name);
    for (const SourceRecord& r : m_records) {
        std::vector<Variant> row;
        row.reserve(r.values.size() + 1);
        row.push_back(Variant::integer(r.serialNumber));
        row.insert(row.end(), r.values.begin(), r.values.end());
        table.rows.push_back(std::move(row));
    }
    return table;
}

SampleSource ReadSampleSource(const std::string& directory) {
    std::string errors;
    std::vector<SourceRecord> heroes =
        readTable(directory, "heroes", SampleSchema::heroTable(), errors);
    std::vector<SourceRecord> items =
        readTable(directory, "items", SampleSchema::itemTable(), errors);
    std::vector<std::string> skillTexts;
    // The skill lists are whole files read by number, from 1 to kSkillListCount. An unreadable one
    // is reported and stands as an empty text.
    for (int n = 1; n <= kSkillListCount; ++n) {
        const std::string name = "skill-list/" + std::to_string(n) + ".txt";
        std::optional<std::string> text = readWholeFile(directory + "/" + name);
        if (!text) errors += name + ": cannot be read\n";
        skillTexts.push_back(text.value_or(""));
    }
    if (!errors.empty()) {
        // Drops the final newline so the message ends with the last fault.
        errors.pop_back();
        throw SampleDataError(errors);
    }
    return SampleSource{SourceTable(SampleSchema::heroTable(), std::move(heroes)),
                        SourceTable(SampleSchema::itemTable(), std::move(items)),
                        std::move(skillTexts)};
}
