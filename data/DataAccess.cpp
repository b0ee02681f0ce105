/*
 * Implements the data module. A Connection rebuilds its table source through the opener on each
 * Open. A DataSet copies a whole table out of that source. TDataMo ties both data sets to one
 * connection. DataSet::Open opens the connection only when it is closed, so a failure that
 * TDataMo's constructor reports is retried by the next data-set open. Each successful open stamps
 * a snapshot number unique in the run, and Locate and FieldValue then work on that copy through a
 * current row.
 */
#include "data/DataAccess.h"

#include <atomic>
#include <vector>

#include "data/DataError.h"
#include "data/DataTable.h"
#include "data/GameTables.h"

TDataMo* DataMo = nullptr;

Connection::Connection(Opener open) : m_open(std::move(open)) {}
Connection::~Connection() = default;

void Connection::Open() {
    // The old source is dropped before the opener runs, so a throwing opener leaves the connection
    // closed rather than still on the previous source.
    m_source.reset();
    if (!m_open) throw DataError("游戏数据库未连接");
    m_source = m_open();
}

bool Connection::Connected() const {
    return m_source != nullptr;
}

TableSource& Connection::source() {
    if (!m_source) throw DataError("游戏数据库未连接");
    return *m_source;
}

DataSet::DataSet(Connection& connection, std::string tableName, std::string keyColumn)
    : m_connection(connection),
      m_tableName(std::move(tableName)),
      m_keyColumn(std::move(keyColumn)) {}

DataSet::~DataSet() = default;

void DataSet::Open() {
    if (!m_connection.Connected()) m_connection.Open();
    try {
        // m_table changes only once read returns; when read throws, the previous snapshot, current
        // row and snapshot number stay as they were.
        m_table = std::make_unique<DataTable>(m_connection.source().read(m_tableName, m_keyColumn));
    } catch (const DataError& e) {
        throw DataError("无法读取表 " + m_tableName + ": " + e.what());
    }
    m_currentRow = 0;
    // Shared by every data set and atomic; the pre-increment starts at 1, which keeps 0 free to
    // mean never opened.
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

TDataMo::TDataMo(ErrorReport reportError, Connection::Opener openTables)
    : ADOConnectHero(std::move(openTables)),
      ADODataSetHero(ADOConnectHero, GameTables::kHeroes, GameTables::kHeroKey),
      ADODataSetItem(ADOConnectHero, GameTables::kItems, GameTables::kItemKey) {
    try {
        ADOConnectHero.Open();
    } catch (const DataError& e) {
        if (reportError) reportError(e.what());
    }
}
