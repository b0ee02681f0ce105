/*
 * Builds the small sample source directory that the tool tests read. It writes one file per tavern
 * and shop with a record for every serial number. The serial numbers listed in kTinyOfferedHeroes
 * and kTinyOfferedItems get full records, and the rest get short unoffered ones; ten skill-list
 * files are added as well. OfferedRecord writes every column of a table, so a test can drop or
 * override one line to provoke a single fault. ReadBytes and WriteBytes move whole files as raw
 * bytes and throw std::runtime_error when the file cannot be opened or fully written.
 */
#include "tests/tools/TinySampleSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace {

// Returns a value that parses under each column type. Truth gets 1, so an offered record written
// without overrides has its availability column set to 1. The empty return after the switch is
// reached only for a type outside the four cases.
std::string plainValue(const SampleSchema::Column& column) {
    switch (column.type) {
        case SampleSchema::ColumnType::Integer:
            return "7";
        case SampleSchema::ColumnType::Real:
            return "1.5";
        case SampleSchema::ColumnType::Truth:
            return "1";
        case SampleSchema::ColumnType::Text:
            return "灵光";
    }
    return "";
}

// A linear search over a fixed-size array, which the tiny offered lists make cheap.
template <std::size_t N>
bool contains(const int (&list)[N], int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

std::string OfferedRecord(const SampleSchema::Table& table, int serialNumber,
                          const std::map<std::string, std::string>& overrides) {
    // The record is an "@ SN" line followed by one "Name = value" line per column, in table order,
    // with no trailing blank line.
    std::string text = "@ " + std::to_string(serialNumber) + "\n";
    for (const SampleSchema::Column& column : table.columns) {
        const auto it = overrides.find(column.name);
        text +=
            column.name + " = " + (it != overrides.end() ? it->second : plainValue(column)) + "\n";
    }
    return text;
}

void WriteTinySampleSource(const std::string& directory) {
    const SampleSchema::Table& heroes = SampleSchema::heroTable();
    for (int tavern = 1; tavern <= heroes.groupCount(); ++tavern) {
        std::string text = "# tavern " + std::to_string(tavern) + "\n";
        for (int place = 1; place <= heroes.rowsPerFile; ++place) {
            // Serial numbers run on across files. If rowsPerFile is 12, tavern 2 place 3 gives
            // (2−1)·12+3 = 15.
            const int sn = (tavern - 1) * heroes.rowsPerFile + place;
            // HeroQuality cycles 2, 3, 1 by tavern through tavern % 3 + 1. An unoffered hero is
            // written with Available = 0 and a name line only.
            text += contains(kTinyOfferedHeroes, sn)
                        ? OfferedRecord(heroes, sn,
                                        {{"HeroName", "霜语者" + std::to_string(sn)},
                                         {"HeroQuality", std::to_string(tavern % 3 + 1)},
                                         {"Skill1Name", "冰封"},
                                         {"Skill4Level3", "等级3：造成\\n300点伤害。"}})
                        : "@ " + std::to_string(sn) + "\nAvailable = 0\nHeroName = 未开放\n";
            // Hero records are separated by a blank line, but item records below run straight on.
            text += "\n";
        }
        WriteBytes(directory + "/heroes/" + heroes.fileNameFor(tavern), text);
    }
    const SampleSchema::Table& items = SampleSchema::itemTable();
    for (int shop = 1; shop <= items.groupCount(); ++shop) {
        std::string text;
        for (int place = 1; place <= items.rowsPerFile; ++place) {
            const int sn = (shop - 1) * items.rowsPerFile + place;
            // An unoffered item carries only ItemAvailable = 0, which is the exact text
            // ToolErrorsTest later erases for item 7.
            text +=
                contains(kTinyOfferedItems, sn)
                    ? OfferedRecord(items, sn, {{"ItenNameCN", "秘银长剑"}, {"ItemPrice", "1450"}})
                    : "@ " + std::to_string(sn) + "\nItemAvailable = 0\n";
        }
        WriteBytes(directory + "/items/" + items.fileNameFor(shop), text);
    }
    // Ten two-line files, 1.txt to 10.txt.
    for (int n = 1; n <= 10; ++n)
        WriteBytes(directory + "/skill-list/" + std::to_string(n) + ".txt",
                   "组合技能" + std::to_string(n) + "\n冷却 20 秒。\n");
}

// The whole file is read as bytes, with no text decoding.
std::string ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path);
    return file.readAll().toStdString();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    const QString name = QString::fromStdString(path);
    // mkpath creates the missing parent directories, so callers can write into a fresh tree. A
    // short write counts as a failure just like a failed open.
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path);
}
