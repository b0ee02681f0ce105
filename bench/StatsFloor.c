/* The floor under `vexlo-cli stats`: a small C program that reads the game
 * database as the tool does (open with the key, check every page, read
 * every row of both tables) and nothing else. The benchmark report times
 * the two side by side.
 *   vexlo-stats-floor DATA_DIR */

#include <sqlite3.h>
#include <stdio.h>
#include <string.h>

static int readTable(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = NULL;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, NULL) != SQLITE_OK) return -1;
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            (void)sqlite3_column_value(statement, c);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: vexlo-stats-floor DATA_DIR\n", stderr);
        return 2;
    }
    char path[4096];
    snprintf(path, sizeof path, "%s/hsdata.mdb", argv[1]);
    sqlite3* db = NULL;
    const char* password = VEXLO_DB_PASSWORD;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK ||
        sqlite3_key(db, password, (int)strlen(password)) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA kdf_iter = 4000", NULL, NULL, NULL) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA quick_check", NULL, NULL, NULL) != SQLITE_OK) {
        fprintf(stderr, "vexlo-stats-floor: %s\n", sqlite3_errmsg(db));
        return 2;
    }
    const int heroes = readTable(db, "SELECT * FROM HeroData");
    const int items = readTable(db, "SELECT * FROM ItemData");
    sqlite3_close(db);
    printf("%d heroes, %d items\n", heroes, items);
    return heroes < 0 || items < 0 ? 2 : 0;
}
