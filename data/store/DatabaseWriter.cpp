#include "data/store/DatabaseWriter.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/DataError.h"
#include "data/store/SqlCipherDatabase.h"

namespace {

// The declared type of a column. A column whose values are all of one kind
// gets that type, which then leaves every value as written; a mixed or
// all-Null column gets no type, so that SQLite converts nothing (a declared
// INTEGER would turn the real 3.0 into 3, a declared TEXT 5 into "5").
std::string DeclaredType(const TableContent& table, std::size_t column) {
    std::string type;
    for (const auto& row : table.rows) {
        std::string kind;
        switch (row[column].kind()) {
            case Variant::Kind::Null:
                continue;
            case Variant::Kind::Integer:
            case Variant::Kind::Boolean:
                kind = "INTEGER";
                break;
            case Variant::Kind::Real:
                kind = "REAL";
                break;
            case Variant::Kind::Text:
                kind = "TEXT";
                break;
            case Variant::Kind::Binary:
                kind = "BLOB";
                break;
        }
        if (!type.empty() && type != kind) return {};
        type = kind;
    }
    return type;
}

void WriteTable(SqlCipherDatabase& database, const TableContent& table) {
    if (table.columns.empty()) throw DataError("表 " + table.name + " 没有列");
    std::string create = "CREATE TABLE " + QuoteIdentifier(table.name) + " (";
    std::string insert = "INSERT INTO " + QuoteIdentifier(table.name) + " VALUES (";
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        for (const auto& row : table.rows)
            if (row.size() != table.columns.size())
                throw DataError("表 " + table.name + " 的一行有 " + std::to_string(row.size()) +
                                " 个值，应为 " + std::to_string(table.columns.size()) + " 个");
        const std::string type = DeclaredType(table, c);
        create +=
            (c ? ", " : "") + QuoteIdentifier(table.columns[c]) + (type.empty() ? "" : " " + type);
        insert += c ? ", ?" : "?";
    }
    database.execute(create + ")");
    SqlStatement statement = database.prepare(insert + ")");
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            statement.bind(static_cast<int>(c + 1), row[c]);
        statement.step();
        statement.reset();
    }
}

}  // namespace

void WriteDatabase(const std::string& path, const std::string& password,
                   const std::vector<TableContent>& tables) {
    // Written beside the target and renamed over it, so that a failure
    // leaves the old file as it was.
    const std::string partial = path + ".partial";
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    try {
        SqlCipherDatabase database(partial, password, SqlCipherDatabase::Mode::Create);
        database.execute("BEGIN");
        for (const auto& table : tables) WriteTable(database, table);
        database.execute("COMMIT");
    } catch (...) {
        std::filesystem::remove(partial, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, ignored);
        throw DataError("无法写入数据库 " + path + ": " + error.message());
    }
}
