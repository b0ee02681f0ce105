#include "data/DataAccess.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "data/ColumnIndex.h"
#include "data/DataError.h"
#include "data/DataPaths.h"
#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "data/SqlCipherDatabase.h"
#include "data/TableRead.h"

TDataMo* DataMo = nullptr;

namespace {

// "Table.Column" texts for the values' failure messages. Interned for the
// whole run, because a value copied out of a data set may outlive it.
const char* InternOrigin(const std::string& origin) {
    static std::mutex mutex;
    static std::set<std::string> origins;
    std::lock_guard lock(mutex);
    return origins.insert(origin).first->c_str();
}

}  // namespace

// One table read whole: its column names, the rows in the store's order and
// the two look-ups that keep reads cheap: from a column's name to its index,
// and per searched column its values to the first row holding each.
class TableSnapshot {
public:
    TableSnapshot(SqlCipherDatabase& database, const std::string& table) {
        TableRead read(database, table);
        const SqlStatement& select = read.row();
        std::vector<std::string> names;
        for (int c = 0; c < select.columnCount(); ++c) names.push_back(select.columnName(c));
        m_columns = ColumnIndex(std::move(names));
        std::vector<const char*> origins;
        for (const auto& column : columns()) origins.push_back(InternOrigin(table + "." + column));
        while (read.next()) {
            std::vector<Variant>& row = m_rows.emplace_back();
            row.reserve(columns().size());
            for (int c = 0; c < select.columnCount(); ++c)
                row.push_back(select.column(c).withOrigin(origins[static_cast<std::size_t>(c)]));
        }
    }

    // -1 when the table lacks the column.
    int columnIndex(std::uint64_t key, std::string_view name) const {
        return m_columns.find(key, name);
    }

    // The first row whose value in this column equals the key, or -1. The
    // data set's own key column is indexed on first use; any other column is
    // searched row by row.
    int findRow(int column, std::int64_t key) {
        const auto& index = keyIndex(column);
        const auto found = index.find(key);
        return found == index.end() ? -1 : found->second;
    }

    // The key of every row in a column to the first row holding it.
    const std::unordered_map<std::int64_t, int>& keyIndex(int column) {
        auto [entry, created] = m_keyIndexes.try_emplace(column);
        if (created)
            for (std::size_t r = m_rows.size(); r-- > 0;)
                if (auto whole = wholeNumber(m_rows[r][static_cast<std::size_t>(column)]))
                    entry->second[*whole] = static_cast<int>(r);  // backwards: the first row wins
        return entry->second;
    }

    const std::vector<std::string>& columns() const { return m_columns.names(); }
    const std::vector<std::vector<Variant>>& rows() const { return m_rows; }

private:
    // Whole-value comparison as the store's search does it: the integer 5,
    // the real 5.0 and the truth value true (1) all equal a key; a text never.
    static std::optional<std::int64_t> wholeNumber(const Variant& v) {
        switch (v.kind()) {
            case Variant::Kind::Integer:
            case Variant::Kind::Boolean:
                return v.toInt64();
            case Variant::Kind::Real: {
                const double d = v.toReal();
                if (d >= -9.2e18 && d <= 9.2e18 &&
                    d == static_cast<double>(static_cast<std::int64_t>(d)))
                    return static_cast<std::int64_t>(d);
                return std::nullopt;
            }
            default:
                return std::nullopt;
        }
    }

    ColumnIndex m_columns;
    std::vector<std::vector<Variant>> m_rows;
    std::unordered_map<int, std::unordered_map<std::int64_t, int>> m_keyIndexes;
};

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::Open() {
    m_database.reset();
    const std::string path = DatabaseFilePath();
    m_database = std::make_unique<SqlCipherDatabase>(path, CurrentSettings().databasePassword);
}

bool Connection::Connected() const {
    return m_database != nullptr;
}

SqlCipherDatabase& Connection::database() {
    if (!m_database) throw DataError("游戏数据库未连接");
    return *m_database;
}

DataSet::DataSet(Connection& connection, std::string tableName, std::string keyColumn)
    : m_connection(connection),
      m_tableName(std::move(tableName)),
      m_keyColumn(std::move(keyColumn)) {}

DataSet::~DataSet() = default;

void DataSet::Open() {
    if (!m_connection.Connected()) m_connection.Open();
    try {
        auto snapshot = std::make_unique<TableSnapshot>(m_connection.database(), m_tableName);
        m_snapshot = std::move(snapshot);
    } catch (const DataError& e) {
        throw DataError("无法读取表 " + m_tableName + ": " + e.what());
    }
    m_currentRow = 0;
    static std::atomic<std::uint64_t> lastSnapshotId{0};
    m_snapshotId = ++lastSnapshotId;
    m_keyRows = nullptr;
    const ColumnName key(m_keyColumn);
    if (const int column = m_snapshot->columnIndex(key.key(), key.name()); column >= 0)
        m_keyRows = &m_snapshot->keyIndex(column);  // built now rather than on the first click
}

bool DataSet::Active() const {
    return m_snapshot != nullptr;
}

bool DataSet::Locate(std::string_view keyColumn, std::int64_t key) {
    if (!m_snapshot) throw DataError("数据集 " + m_tableName + " 未打开，无法查找");
    const int column = m_snapshot->columnIndex(ColumnName::hashFolded(keyColumn), keyColumn);
    if (column < 0) return false;
    const int row = m_snapshot->findRow(column, key);
    if (row < 0) return false;
    m_currentRow = row;
    return true;
}

const Variant& DataSet::FieldValue(const ColumnName& column) const {
    if (!m_snapshot)
        throw DataError("数据集 " + m_tableName + " 未打开，无法读取列 " +
                        std::string(column.name()));
    const int index = m_snapshot->columnIndex(column.key(), column.name());
    if (index < 0) throw DataError("表 " + m_tableName + " 没有列 " + std::string(column.name()));
    if (m_snapshot->rows().empty())
        throw DataError("表 " + m_tableName + " 没有数据，无法读取列 " +
                        std::string(column.name()));
    return m_snapshot
        ->rows()[static_cast<std::size_t>(m_currentRow)][static_cast<std::size_t>(index)];
}

const std::vector<std::string>& DataSet::columnNames() const {
    static const std::vector<std::string> kNone;
    return m_snapshot ? m_snapshot->columns() : kNone;
}

int DataSet::rowCount() const {
    return m_snapshot ? static_cast<int>(m_snapshot->rows().size()) : 0;
}

int DataSet::columnIndex(const ColumnName& column) const {
    return m_snapshot ? m_snapshot->columnIndex(column.key(), column.name()) : -1;
}

const std::unordered_map<std::int64_t, int>& DataSet::keyRows() const {
    static const std::unordered_map<std::int64_t, int> none;
    return m_keyRows != nullptr ? *m_keyRows : none;
}

const Variant& DataSet::cell(int row, int column) const {
    return m_snapshot->rows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

TDataMo::TDataMo(ErrorReport reportError)
    : ADODataSetHero(ADOConnectHero, "HeroData", "HeroSN"),
      ADODataSetItem(ADOConnectHero, "ItemData", "ItemSN") {
    try {
        ADOConnectHero.Open();
    } catch (const DataError& e) {
        if (reportError) reportError(e.what());
    }
}
