#pragma once

// The data module: one connection to the password-protected game database
// and the two table data sets on it. Tables are read whole into memory when a
// data set opens (a snapshot); locate and column reads work on the snapshot.
//
// Locate-then-read: Locate moves the current row only when it finds one, so
// a serial number without a row leaves the previous row current. Every
// caller in this program looks at Locate's answer; the store keeps the
// semantics for the sake of the data format.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ColumnName.h"
#include "data/DataTable.h"
#include "data/TableSource.h"
#include "data/Variant.h"

class Connection {
public:
    // Opens the tables' source; run by every Open, so that the game
    // database's path and password are composed each time (the "before
    // connect" step, OpenGameDatabase in data/store). Throws DataError.
    using Opener = std::function<std::unique_ptr<TableSource>()>;

    explicit Connection(Opener open);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws DataError; for the game database a wrong password, a tampered,
    // truncated or plain (unencrypted) file and a missing file fail alike.
    void Open();
    bool Connected() const;
    TableSource& source();

private:
    Opener m_open;
    std::unique_ptr<TableSource> m_source;
};

class DataSet {
public:
    DataSet(Connection& connection, std::string tableName, std::string keyColumn);
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Opens the connection first when it is closed, then reads the whole
    // table. The first row in the store's order becomes current. Throws
    // DataError (missing table, unreadable file).
    void Open();
    bool Active() const;
    const std::string& tableName() const { return m_tableName; }

    // Whole-value search from the first row; the found row becomes current.
    // Not found, or a column the table lacks: false, current row unchanged.
    // Throws DataError only when the data set is not open.
    bool Locate(std::string_view keyColumn, std::int64_t key);

    // The value of a column of the current row. Throws DataError when the
    // data set is not open, has no rows, or lacks the column.
    const Variant& FieldValue(const ColumnName& column) const;

    // Cursor-free reading, for tables that the model copies once after an
    // open: the table as read, empty (no columns, no rows) while closed.
    const DataTable& table() const;
    // Every Open that succeeds gets a new number, unique in the run; 0 while
    // the data set has never opened.
    std::uint64_t snapshotId() const { return m_snapshotId; }

private:
    Connection& m_connection;
    std::string m_tableName;
    std::string m_keyColumn;
    std::unique_ptr<DataTable> m_table;
    std::uint64_t m_snapshotId = 0;
    int m_currentRow = 0;
};

class TDataMo {
public:
    // Receives the text of a failure that nobody handles: the program entry
    // passes the platform's standard error report. The data layer knows no
    // platform of its own.
    using ErrorReport = std::function<void(const std::string& text)>;

    // Opens the connection through openTables at once; a failure goes to
    // reportError and leaves the connection closed (the data sets will try
    // again when they are opened).
    TDataMo(ErrorReport reportError, Connection::Opener openTables);

    Connection ADOConnectHero;
    DataSet ADODataSetHero;
    DataSet ADODataSetItem;
};

// The one data module, created by the program entry before the main window.
extern TDataMo* DataMo;
