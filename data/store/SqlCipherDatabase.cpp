/*
 * Opens one SQLCipher file and wraps its prepared statements, which take and give values as
 * Variant. The constructor runs its steps in order: a size and type check of the file (read-only
 * mode only), the open, the key and its round count, the page check, and finally the length limit;
 * the first failure closes the handle and throws. Each SqlStatement owns its sqlite3_stmt and
 * keeps a pointer to its database, whose fail adds the handle's latest error text. Every statement
 * must therefore be destroyed before its database.
 */
#include "data/store/SqlCipherDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "data/DataError.h"
#include "data/ValueForMessage.h"
#include "data/store/DataFile.h"

namespace {

// 64 << 20 is 67,108,864 bytes, the largest text or blob a read-only handle will build.
constexpr int kLongestValue = 64 << 20;

// A failed prepare or step counts as no tables, so such a file is reported as one without tables.
bool HasTables(sqlite3* handle) {
    sqlite3_stmt* count = nullptr;
    const bool any = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &count,
                                        nullptr) == SQLITE_OK &&
                     sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int(count, 0) > 0;
    sqlite3_finalize(count);
    return any;
}

// Why the keyed handle is no usable database, or "" when it is one. Reading
// the schema proves the key; the quick check reads every page, whose
// authentication codes catch a tampered or cut-off file here rather than
// half-way through reading a table.
std::string CheckPages(sqlite3* handle, bool needTables) {
    // Stays empty only when the first row of the quick check reads exactly "ok"; any other first
    // row becomes the message, and later rows are not read.
    std::string problem;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        problem = sqlite3_errmsg(handle);
    else if (sqlite3_step(check) != SQLITE_ROW)
        problem = sqlite3_errmsg(handle);
    else if (const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
             !verdict || std::string(verdict) != "ok")
        problem =
            verdict ? ValueForMessage(verdict) : "integrity check failed";  // may list 100 pages
    // Runs on every path; after a failed prepare the pointer is still null, which sqlite3_finalize
    // accepts as a no-op.
    sqlite3_finalize(check);
    // An empty file opens as an empty database; for reading it is no game
    // database at all.
    if (problem.empty() && needTables && !HasTables(handle)) problem = "文件中没有任何表";
    return problem;
}

}  // namespace

// For example, a"b becomes "a""b", so a name can never end the identifier early.
std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

SqlCipherDatabase::SqlCipherDatabase(const std::string& path, const std::string& password,
                                     Mode mode)
    : m_path(path) {
    // Read-only never creates a file, so a missing file fails at the open instead of turning into
    // an empty database.
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Sent only after sqlite3_key, and with the same round count the writer used; a different
    // count gives a different page key.
    const std::string kdf = "PRAGMA kdf_iter = " + std::to_string(kKeyDerivationRounds);
    std::string problem;
    // Checked before SQLite opens it: a FIFO would block the open, and a
    // database of gigabytes would take minutes to check page by page.
    const DataFileProblem file = mode == Mode::ReadOnly
                                     ? CheckDataFile(path, DataFileLimit::kDatabase)
                                     : DataFileProblem::None;
    // Each branch runs only when the ones before it succeeded, so the problem holds the first
    // failure. In Create mode the file may not exist yet, so it is not checked. An empty password
    // skips keying and opens a plain SQLite file.
    if (file != DataFileProblem::None)
        problem = DescribeForUser(file, DataFileLimit::kDatabase);
    else if (const int rc = sqlite3_open_v2(path.c_str(), &m_handle, flags, nullptr);
             rc != SQLITE_OK)
        problem = m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(rc);
    // The key goes in through the API, never as SQL text, so it cannot leak
    // into an error message or a statement trace.
    else if (!password.empty() &&
             (sqlite3_key(m_handle, password.data(), static_cast<int>(password.size())) !=
                  SQLITE_OK ||
              sqlite3_exec(m_handle, kdf.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK))
        problem = sqlite3_errmsg(m_handle);
    else
        problem = CheckPages(m_handle, mode == Mode::ReadOnly);
    // No text or binary value of game data comes near this; a generated
    // column of a gigabyte fails instead of taking the memory.
    if (problem.empty() && mode == Mode::ReadOnly)
        sqlite3_limit(m_handle, SQLITE_LIMIT_LENGTH, kLongestValue);
    // The destructor does not run for a constructor that throws, so the handle is closed here;
    // sqlite3_close accepts null when the open never made one.
    if (!problem.empty()) {
        sqlite3_close(m_handle);
        m_handle = nullptr;
        throw DataError("无法打开游戏数据库 " + path +
                        "（文件缺失、已损坏、未加密或密码不符）: " + problem);
    }
}

SqlCipherDatabase::~SqlCipherDatabase() {
    sqlite3_close(m_handle);
}

// Uses the handle's most recent error, so it has to be called right after the failing call, before
// another call replaces that text.
void SqlCipherDatabase::fail(const std::string& what) const {
    throw DataError("游戏数据库 " + m_path + ": " + what + ": " + sqlite3_errmsg(m_handle));
}

void SqlCipherDatabase::execute(const std::string& sql) {
    if (sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("语句执行失败");
}

// Only the first statement in the text is compiled; a failure throws through fail, so a returned
// statement always came from a successful prepare.
SqlStatement SqlCipherDatabase::prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        fail("语句无法准备");
    return SqlStatement(*this, statement);
}

// The source is left with a null statement, so its destructor finalizes nothing.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_database(other.m_database), m_statement(std::exchange(other.m_statement, nullptr)) {}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_statement);
}

// Text goes through toText into a local string; SQLITE_TRANSIENT makes SQLite copy the bytes
// before that local is destroyed. Binary bytes are copied the same way.
void SqlStatement::bind(int parameter, const Variant& value) {
    int rc = SQLITE_OK;
    switch (value.kind()) {
        case Variant::Kind::Null:
            rc = sqlite3_bind_null(m_statement, parameter);
            break;
        case Variant::Kind::Integer:
            rc = sqlite3_bind_int64(m_statement, parameter, value.toInt64());
            break;
        case Variant::Kind::Boolean:
            rc = sqlite3_bind_int(m_statement, parameter, value.toBool() ? 1 : 0);
            break;
        case Variant::Kind::Real:
            rc = sqlite3_bind_double(m_statement, parameter, value.toReal());
            break;
        case Variant::Kind::Text: {
            const std::string text = value.toText();
            rc = sqlite3_bind_text(m_statement, parameter, text.data(),
                                   static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case Variant::Kind::Binary: {
            const std::string& bytes = value.bytes();
            rc = sqlite3_bind_blob(m_statement, parameter, bytes.data(),
                                   static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
    }
    if (rc != SQLITE_OK) m_database->fail("参数无法绑定");
}

// Any result other than a row or done, a busy database included, throws a DataError.
bool SqlStatement::step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    m_database->fail("读写失败");
}

// Clearing the bindings after the reset makes every parameter NULL until it is bound again.
void SqlStatement::reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

int SqlStatement::columnCount() const {
    return sqlite3_column_count(m_statement);
}

// A null name becomes the empty text.
std::string SqlStatement::columnName(int column) const {
    const char* name = sqlite3_column_name(m_statement, column);
    return name ? name : "";
}

// The type is read first because sqlite3_column_bytes on a number would turn the stored value into
// text.
std::int64_t SqlStatement::storedBytes(int column) const {
    const int type = sqlite3_column_type(m_statement, column);
    return type == SQLITE_TEXT || type == SQLITE_BLOB ? sqlite3_column_bytes(m_statement, column)
                                                      : 0;
}

// Text is copied by its byte count, so embedded zero bytes survive. A zero-length blob gives a
// null pointer, which becomes empty bytes. NULL and any other type become the default Variant.
Variant SqlStatement::column(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return Variant::integer(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return Variant::real(sqlite3_column_double(m_statement, column));
        case SQLITE_TEXT: {
            const auto* bytes =
                reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
            return Variant::text(std::string(
                bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column));
            return Variant::binary(bytes ? std::string(bytes, size) : std::string());
        }
        default:
            return Variant();
    }
}
