#pragma once

#include <string>
#include <vector>

// The columns of the two game tables with the type each is read as. The
// record files, the database builder and the checker all go by this list.
namespace SampleSchema {

enum class ColumnType { Integer, Real, Text, Truth };

struct Column {
    std::string name;
    ColumnType type;
};

struct Table {
    std::string name;                // HeroData, ItemData
    std::string keyColumn;           // HeroSN, ItemSN
    std::string availabilityColumn;  // Available, ItemAvailable
    std::vector<Column> columns;     // every column after the key, in table order
    int rowCount;                    // serial numbers run 1 … rowCount
    int rowsPerFile;                 // a tavern or a shop holds this many places
    std::string filePattern;         // source file of group g, "%1" standing for g
    int fileNumberWidth;             // shop01.txt: numbers padded to this width

    const Column* find(const std::string& columnName) const;
    // Source file name (no directory) of the group that holds a serial number.
    std::string fileNameFor(int group) const;
    int groupOf(int serialNumber) const { return (serialNumber - 1) / rowsPerFile + 1; }
    int groupCount() const { return rowCount / rowsPerFile; }
};

const Table& heroTable();
const Table& itemTable();

const char* typeName(ColumnType type);

}  // namespace SampleSchema
