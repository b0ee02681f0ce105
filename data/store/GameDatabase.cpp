/*
 * Adapts an opened SqlCipherDatabase to TableSource. Each read walks one TableRead over a table
 * and copies every row it yields into a DataTable.
 */
#include "data/store/GameDatabase.h"

#include "data/ProgramLocation.h"
#include "data/Settings.h"
#include "data/store/SqlCipherDatabase.h"
#include "data/store/TableRead.h"

namespace {

class GameDatabase final : public TableSource {
public:
    // The path and password are taken at construction, so each OpenGameDatabase call uses the
    // settings current at that moment.
    GameDatabase() : m_database(DatabaseFilePath(), CurrentSettings().databasePassword) {}

    DataTable read(const std::string& table, const std::string& keyColumn) override {
        TableRead read(m_database, table);
        const SqlStatement& select = read.row();
        std::vector<std::string> columns;
        // Column names come from the statement before any row is stepped.
        for (int c = 0; c < select.columnCount(); ++c) columns.push_back(select.columnName(c));
        DataTable::Rows rows;
        while (read.next()) {
            std::vector<Variant>& row = rows.emplace_back();
            row.reserve(columns.size());
            // Each row holds exactly one value per column, in the statement's column order.
            for (int c = 0; c < select.columnCount(); ++c) row.push_back(select.column(c));
        }
        return DataTable(table, keyColumn, std::move(columns), std::move(rows));
    }

private:
    SqlCipherDatabase m_database;
};

}  // namespace

std::unique_ptr<TableSource> OpenGameDatabase() {
    return std::make_unique<GameDatabase>();
}
