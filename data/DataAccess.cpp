#include "data/DataAccess.h"

#include <atomic>
#include <vector>

#include "data/DataError.h"
#include "data/DataPaths.h"
#include "data/DataTable.h"
#include "data/GameTables.h"
#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "data/SqlCipherDatabase.h"
#include "data/TableRead.h"

TDataMo* DataMo = nullptr;

namespace {

// One table read whole from the database.
DataTable ReadTable(SqlCipherDatabase& database, const std::string& table,
                    const std::string& keyColumn) {
    TableRead read(database, table);
    const SqlStatement& select = read.row();
    std::vector<std::string> columns;
    for (int c = 0; c < select.columnCount(); ++c) columns.push_back(select.columnName(c));
    DataTable::Rows rows;
    while (read.next()) {
        std::vector<Variant>& row = rows.emplace_back();
        row.reserve(columns.size());
        for (int c = 0; c < select.columnCount(); ++c) row.push_back(select.column(c));
    }
    return DataTable(table, keyColumn, std::move(columns), std::move(rows));
}

}  // namespace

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
        m_table = std::make_unique<DataTable>(
            ReadTable(m_connection.database(), m_tableName, m_keyColumn));
    } catch (const DataError& e) {
        throw DataError("无法读取表 " + m_tableName + ": " + e.what());
    }
    m_currentRow = 0;
    static std::atomic<std::uint64_t> lastSnapshotId{0};
    m_snapshotId = ++lastSnapshotId;
}

bool DataSet::Active() const {
    return m_table != nullptr;
}

bool DataSet::Locate(std::string_view keyColumn, std::int64_t key) {
    if (!m_table) throw DataError("数据集 " + m_tableName + " 未打开，无法查找");
    const int column = m_table->columnIndex(ColumnName(keyColumn));
    if (column < 0) return false;
    const int row = m_table->findRow(column, key);
    if (row < 0) return false;
    m_currentRow = row;
    return true;
}

const Variant& DataSet::FieldValue(const ColumnName& column) const {
    if (!m_table)
        throw DataError("数据集 " + m_tableName + " 未打开，无法读取列 " +
                        std::string(column.name()));
    return m_table->value(m_currentRow, column);
}

const DataTable& DataSet::table() const {
    static const DataTable kClosed;
    return m_table ? *m_table : kClosed;
}

TDataMo::TDataMo(ErrorReport reportError)
    : ADODataSetHero(ADOConnectHero, GameTables::kHeroes, GameTables::kHeroKey),
      ADODataSetItem(ADOConnectHero, GameTables::kItems, GameTables::kItemKey) {
    try {
        ADOConnectHero.Open();
    } catch (const DataError& e) {
        if (reportError) reportError(e.what());
    }
}
