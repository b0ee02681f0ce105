/*
 * Checks a Data tree by reading it the way the program does, and collects each fault as one text
 * line instead of throwing. CheckDataTree runs a fresh Checker, which opens hsdata.mdb first; a
 * database that fails to open gives a single finding and ends the check. Otherwise the hero and
 * item tables are checked, and the serial numbers they mark as offered decide which hero and item
 * pictures are decoded. The fixed pictures, the skill-list texts and Config.ini follow. Every
 * check appends to one list, so the result keeps this order.
 */
#include "tools/sampledata/DataTreeChecker.h"

#include <QString>
#include <map>
#include <optional>
#include <set>

#include "data/DataError.h"
#include "data/DataPaths.h"
#include "data/ValueForMessage.h"
#include "data/store/DataFile.h"
#include "data/store/Gbk.h"
#include "data/store/SqlCipherDatabase.h"
#include "data/store/TableRead.h"
#include "model/UnusableValues.h"
#include "tools/sampledata/GbkCheck.h"
#include "tools/sampledata/SampleSource.h"
#include "tools/sampledata/Schema.h"
#include "ui/platform/PictureFile.h"

namespace {

using SampleSchema::ColumnType;

constexpr int kPlacesShownAtStart = 9;  // the first selection may pick any of places 1–9
constexpr int kSkillsPerHero = 4;
// DataPaths gives paths under this prefix, while m_directory is the Data directory itself, so the
// prefix is stripped both for file access and for the names in findings: "Data/Image/Item/3.jpg"
// is read as m_directory + "/Image/Item/3.jpg" and reported as "Image/Item/3.jpg".
constexpr std::string_view kDataPrefix = "Data/";

// What the picture checks need to know of one table.
struct TableFacts {
    // Serial numbers of rows whose availability cell converted and read true; the picture checks
    // use them.
    std::set<int> offered;
};

class Checker {
public:
    Checker(const std::string& dataDirectory, const std::string& password)
        : m_directory(dataDirectory), m_password(password) {}

    // The tables are read before any picture check because the picture checks depend on the
    // offered sets the tables return.
    std::vector<std::string> run() {
        std::optional<SqlCipherDatabase> database = open();
        if (!database) return m_findings;
        const TableFacts heroes = checkTable(*database, SampleSchema::heroTable());
        const TableFacts items = checkTable(*database, SampleSchema::itemTable());
        checkHeroPictures(heroes);
        checkItemPictures(items);
        checkFixedPictures();
        checkSkillTexts();
        checkConfigFile();
        return m_findings;
    }

private:
    void report(const std::string& finding) { m_findings.push_back(finding); }

    std::string fullPath(const std::string& dataPath) const {
        return m_directory + "/" + dataPath.substr(kDataPrefix.size());
    }

    // The size and kind of the file are checked before opening, so a missing or oversized database
    // is reported through DescribeForCheck rather than as an open error.
    std::optional<SqlCipherDatabase> open() {
        const std::string path = fullPath(DataPaths::Database());
        if (const DataFileProblem problem = CheckDataFile(path, DataFileLimit::kDatabase);
            problem != DataFileProblem::None) {
            report("hsdata.mdb: " + DescribeForCheck(problem, DataFileLimit::kDatabase));
            return std::nullopt;
        }
        try {
            // The database is constructed inside the optional, so a DataError thrown by its
            // constructor is caught here.
            return std::optional<SqlCipherDatabase>(std::in_place, path, m_password);
        } catch (const DataError& e) {
            report(std::string("hsdata.mdb: cannot be opened: ") + e.what());
            return std::nullopt;
        }
    }

    // Missing columns are reported first, then each row in read order. If a DataError is thrown
    // partway through, the facts gathered so far are still returned, so later checks use a partial
    // offered set.
    TableFacts checkTable(SqlCipherDatabase& database, const SampleSchema::Table& table) {
        TableFacts facts;
        try {
            TableRead read(database, table.name);
            const SqlStatement& rows = read.row();
            // Column names match without regard to case, as the program reads them.
            std::map<std::string, int> index;
            // Names are lowered before they go into the map, and emplace keeps the first of two
            // names that differ only in case.
            for (int c = 0; c < rows.columnCount(); ++c)
                index.emplace(QString::fromStdString(rows.columnName(c)).toLower().toStdString(),
                              c);
            const auto find = [&](const std::string& name) -> std::optional<int> {
                const auto it = index.find(QString::fromStdString(name).toLower().toStdString());
                return it == index.end() ? std::nullopt : std::optional<int>(it->second);
            };
            const std::optional<int> key = find(table.keyColumn);
            if (!key) report(table.name + ": column " + table.keyColumn + " missing");
            std::vector<std::pair<const SampleSchema::Column*, int>> present;
            for (const SampleSchema::Column& column : table.columns) {
                if (const std::optional<int> c = find(column.name))
                    present.emplace_back(&column, *c);
                else
                    report(table.name + ": column " + column.name + " missing");
            }
            // Without the key column no row can be named or matched to a serial number, so the row
            // checks and the row-missing check are skipped.
            if (!key) return facts;

            std::set<int> seen;
            // Counts rows in read order from 1. It names a row whose serial number is Null or not
            // an integer.
            int rowNumber = 0;
            while (read.next()) {
                ++rowNumber;
                const std::optional<int> sn = serialNumber(rows, *key, table, rowNumber);
                if (!sn) continue;
                // The later row with a repeated number is neither cell-checked nor offered.
                if (!seen.insert(*sn).second) {
                    report(table.name + " " + std::to_string(*sn) + ": duplicate serial number");
                    continue;  // the program only ever finds the first such row
                }
                const std::string row = table.name + " " + std::to_string(*sn);
                // Only cells that passed their conversion are collected, so the value checks never
                // see a cell that already has a finding.
                std::map<std::string, Variant> usable;
                for (const auto& [column, c] : present)
                    if (checkCell(rows, c, *column, row))
                        usable.emplace(column->name, rows.column(c));
                // A place that offers nothing holds placeholders (HeroQuality 0).
                if (const auto available = usable.find(table.availabilityColumn);
                    available != usable.end() && available->second.toBool()) {
                    // An availability cell that is missing, failed its conversion or reads false
                    // leaves the row unoffered, and its values go unchecked.
                    facts.offered.insert(*sn);
                    checkUsable(usable, row, table);
                }
            }
            // Every number from 1 to rowCount must occur. Numbers outside that range are recorded
            // in seen but produce no finding here.
            for (int sn = 1; sn <= table.rowCount; ++sn) {
                if (!seen.contains(sn))
                    report(table.name + " " + std::to_string(sn) + ": row missing");
            }
        } catch (const DataError& e) {
            report(table.name + ": cannot be read: " + e.what());
        }
        return facts;
    }

    // A Null key and a key that does not convert give different findings. Either way the row is
    // skipped by the caller.
    std::optional<int> serialNumber(const SqlStatement& rows, int key,
                                    const SampleSchema::Table& table, int rowNumber) {
        const std::string where =
            table.name + " row " + std::to_string(rowNumber) + " " + table.keyColumn;
        try {
            const Variant value = rows.column(key);
            if (value.isNull()) {
                report(where + ": Null");
                return std::nullopt;
            }
            return value.toInt();
        } catch (const DataError&) {
            report(where + ": no integer serial number");
            return std::nullopt;
        }
    }

    // True when the cell converts to its column's read type.
    bool checkCell(const SqlStatement& rows, int c, const SampleSchema::Column& column,
                   const std::string& row) {
        const std::string where = row + " " + column.name;
        const Variant value = rows.column(c);
        // A binary value is reported before the Null test, and neither is tried against the column
        // type.
        if (value.kind() == Variant::Kind::Binary) {
            report(where + ": binary value");
            return false;
        }
        if (value.isNull()) {
            report(where + ": Null");
            return false;
        }
        // The results of the conversions are discarded; only whether they throw matters. The Real
        // and Text cases report their own reasons instead.
        try {
            switch (column.type) {
                case ColumnType::Integer:
                    value.toInt();
                    break;
                case ColumnType::Real:
                    if (const std::optional<std::string> bad = NonFiniteReal(value)) {
                        report(where + ": " + *bad);
                        return false;
                    }
                    break;
                case ColumnType::Truth:
                    value.toBool();
                    break;
                case ColumnType::Text:
                    if (const std::optional<std::string> bad =
                            FirstNonGbkCharacter(value.toText())) {
                        report(where + ": no GBK form for " + *bad);
                        return false;
                    }
                    break;
            }
        } catch (const DataError&) {
            // A Text value is quoted through ValueForMessage, and any other kind is shown as its
            // text form. Only Integer takes the article "an". For example, text abc in an Integer
            // column gives "'abc' does not convert to an …".
            const std::string shown = value.kind() == Variant::Kind::Text
                                          ? "'" + ValueForMessage(value.toText()) + "'"
                                          : value.toText();
            report(where + ": " + shown + " does not convert to " +
                   (column.type == ColumnType::Integer ? "an " : "a ") +
                   SampleSchema::typeName(column.type));
            return false;
        }
        return true;
    }

    // Values of an offered place that convert but that the model cannot use.
    void checkUsable(const std::map<std::string, Variant>& usable, const std::string& row,
                     const SampleSchema::Table& table) {
        // The hero table is recognised by comparing its address with SampleSchema::heroTable(), so
        // `table` must be that same object for hero rules to apply.
        for (const std::string& finding :
             UnusableValues(usable, &table == &SampleSchema::heroTable()))
            report(row + " " + finding);
    }

    // Reads the picture with the decoder its extension names, as the program does.
    void checkPicture(const std::string& dataPath) {
        const std::string shown = dataPath.substr(kDataPrefix.size());
        const DecodedPicture picture = DecodePictureFile(fullPath(dataPath));
        switch (picture.problem) {
            case DecodedPicture::Problem::None:
                break;
            case DecodedPicture::Problem::File:
                report(shown + ": " +
                       DescribeForCheck(picture.fileProblem, DataFileLimit::kPicture));
                break;
            case DecodedPicture::Problem::TooLarge:
                // Reports the size the file declares, set against a square of kLargestPictureSide
                // on each side.
                report(shown + ": declares " + std::to_string(picture.declaredSize.width()) + "×" +
                       std::to_string(picture.declaredSize.height()) + ", beyond " +
                       std::to_string(kLargestPictureSide) + "×" +
                       std::to_string(kLargestPictureSide));
                break;
            case DecodedPicture::Problem::Undecodable:
                report(shown + ": cannot be decoded (" + picture.decoderError.toStdString() + ")");
                break;
        }
    }

    void checkHeroPictures(const TableFacts& heroes) {
        const SampleSchema::Table& table = SampleSchema::heroTable();
        for (int sn = 1; sn <= table.rowCount; ++sn) {
            // The place is the position within a group of rowsPerFile rows. If rowsPerFile were
            // 12, serial number 14 would give (13 % 12) + 1 = 2.
            const int place = (sn - 1) % table.rowsPerFile + 1;
            // A hero in places 1 to 9 is checked whether offered or not. A later place is checked
            // only when offered.
            if (place > kPlacesShownAtStart && !heroes.offered.contains(sn)) continue;
            checkPicture(DataPaths::HeroPortrait(sn));
            for (int k = 1; k <= kSkillsPerHero; ++k) checkPicture(DataPaths::HeroSkillIcon(sn, k));
            checkPicture(DataPaths::HeroFigure(sn));
        }
    }

    void checkItemPictures(const TableFacts& items) {
        // Offered serial numbers outside 1..rowCount get no picture check.
        for (const int sn : items.offered) {
            if (sn >= 1 && sn <= SampleSchema::itemTable().rowCount)
                checkPicture(DataPaths::ItemPicture(sn));
        }
    }

    // One attribute icon for each quality 1 to 3, then three named pictures.
    void checkFixedPictures() {
        for (int quality = 1; quality <= 3; ++quality)
            checkPicture(DataPaths::AttributeIcon(quality));
        for (const char* name : {"4.jpg", "5.jpg", "my.jpg"})
            checkPicture(DataPaths::OtherPicture(name));
    }

    void checkSkillTexts() {
        for (int n = 1; n <= kSkillListCount; ++n) {
            const std::string dataPath = DataPaths::SkillListText(n);
            const std::string shown = dataPath.substr(kDataPrefix.size());
            const DataFileContent file =
                ReadDataFile(fullPath(dataPath), DataFileLimit::kSkillText);
            // A file that cannot be read is reported by its problem and is not decoded as GBK.
            if (file.problem != DataFileProblem::None)
                report(shown + ": " + DescribeForCheck(file.problem, DataFileLimit::kSkillText));
            else if (!Gbk::decode(file.bytes.toStdString()))
                report(shown + ": not valid GBK");
        }
    }

    // The file is optional, and the program reads it only when it is a
    // regular file within its limit; anything else it ignores without a word.
    void checkConfigFile() {
        const DataFileProblem problem =
            CheckDataFile(fullPath(DataPaths::ConfigIni()), DataFileLimit::kConfig);
        // A missing file is not a finding, because the file is optional.
        if (problem != DataFileProblem::None && problem != DataFileProblem::Missing)
            report("Config.ini: " + DescribeForCheck(problem, DataFileLimit::kConfig) +
                   ", the program ignores it");
    }

    std::string m_directory;
    std::string m_password;
    // Appended to by every check in run order, and returned as the result.
    std::vector<std::string> m_findings;
};

}  // namespace

// A new Checker for each call, so findings never carry over between calls.
std::vector<std::string> CheckDataTree(const std::string& dataDirectory,
                                       const std::string& password) {
    return Checker(dataDirectory, password).run();
}
