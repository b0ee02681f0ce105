#pragma once

// A thin owner of one SQLCipher database handle and of its prepared
// statements. Opening keys the file and proves the key by reading the
// schema and checking every page, so a wrong password, a damaged, truncated
// or plain (unencrypted) file and a missing file all fail at opening, alike,
// with a DataError that names the file and never the password.

#include <string>

#include "data/Variant.h"

struct sqlite3;
struct sqlite3_stmt;

// PBKDF2 rounds that derive the page key from the password, used by the
// writer and the reader alike. The password is a published default that only
// keeps casual editors out, so the library's 64 000 rounds (about 35 ms of
// start-up) buy nothing; 4 000 rounds cost about 2 ms. Changing this value
// makes every existing database unreadable.
inline constexpr int kKeyDerivationRounds = 4000;

class SqlStatement;

// A table or column name as an SQL identifier: in double quotes, inner ones
// doubled.
std::string QuoteIdentifier(const std::string& name);

class SqlCipherDatabase {
public:
    enum class Mode {
        ReadOnly,  // shared: takes no lock beyond a read's own shared lock
        Create,    // a new file; the caller removes any old one first
    };

    // An empty password opens or writes a plain SQLite file.
    SqlCipherDatabase(const std::string& path, const std::string& password,
                      Mode mode = Mode::ReadOnly);
    ~SqlCipherDatabase();
    SqlCipherDatabase(const SqlCipherDatabase&) = delete;
    SqlCipherDatabase& operator=(const SqlCipherDatabase&) = delete;

    const std::string& path() const { return m_path; }

    // Runs statements that return no rows of interest.
    void execute(const std::string& sql);
    SqlStatement prepare(const std::string& sql);

private:
    friend class SqlStatement;

    // A table or column name as an SQL identifier: in double quotes, inner ones
    // doubled.
    std::string QuoteIdentifier(const std::string& name);
    [[noreturn]] void fail(const std::string& what) const;

    std::string m_path;
    sqlite3* m_handle = nullptr;
};

class SqlStatement {
public:
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&&) = delete;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    // 1-based like SQLite's own parameters. A truth value binds as 0 or 1,
    // binary bytes as a BLOB.
    void bind(int parameter, const Variant& value);
    // True while a row is available; false when the statement is done.
    bool step();
    // Makes the statement ready to run again, keeping no bindings.
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    // The bytes of a text or binary value of the current row, 0 for others.
    // Unlike the value itself, never converts it.
    std::int64_t storedBytes(int column) const;
    // The current row's value. A BLOB comes as binary bytes, which no
    // conversion accepts: reading the row never fails for it, reading the
    // cell as a value does.
    Variant column(int column) const;

private:
    friend class SqlCipherDatabase;
    SqlStatement(SqlCipherDatabase& database, sqlite3_stmt* statement)
        : m_database(&database), m_statement(statement) {}

    SqlCipherDatabase* m_database;
    sqlite3_stmt* m_statement;
};
