/*
 * Parses one record file of a table's group into SourceRecords. A UTF-8 byte-order mark is
 * dropped, then the text is split into lines, each stripped of a trailing CR and trimmed. Empty
 * lines and '#' lines are skipped, '@ SN' opens a record and 'Column = value' fills one column. A
 * record stays open in m_open until the next '@' or the end of the text, when finishRecord fills
 * the columns left out and keeps or drops it. Faults are appended to m_errors rather than stopping
 * the parse, and read throws one SampleDataError at the end if there are any.
 */
#include "tools/sampledata/RecordFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "data/ValueForMessage.h"
#include "tools/sampledata/GbkCheck.h"
#include "tools/sampledata/SampleDataError.h"

namespace {

using SampleSchema::Column;
using SampleSchema::ColumnType;
using SampleSchema::Table;

// Trims only spaces and tabs. read strips the CR of a CRLF line ending before this is called.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Accepts the text only when from_chars consumes all of it: '12' gives 12, but '12x', ' 12', ''
// and '+12' give nullopt, since from_chars takes no leading '+'.
template <typename T>
std::optional<T> parseWhole(std::string_view s) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

class RecordFileReader {
public:
    RecordFileReader(const std::string& fileName, const Table& table, int group)
        : m_fileName(fileName), m_table(table), m_group(group) {}

    // Every line is numbered, skipped ones too, so messages point at the real source line. When
    // the text has no final newline, find returns npos and the last line is still read.
    std::vector<SourceRecord> read(std::string_view text) {
        constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
        if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
        int lineNumber = 0;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            readLine(++lineNumber, trimmed(line));
        }
        // Closes the last record, which no following '@' line closes.
        finishRecord();
        if (!m_errors.empty()) {
            m_errors.pop_back();  // the last line's break
            throw SampleDataError(m_errors);
        }
        return std::move(m_records);
    }

private:
    // The record being read; `keep` is false after a bad "@ SN" line, whose
    // columns are still checked but whose record is dropped.
    struct Open {
        SourceRecord record;
        bool keep = false;
        // The line of each column given so far, used to name the first one in a duplicate message.
        std::map<std::string, int> columnLines;
        // One flag per schema column. It is set when the column appears, even with a bad value, so
        // finishRecord does not also report that column as missing.
        std::vector<bool> given;
    };

    // Each message ends in a newline, and read removes the last one before throwing.
    void fail(int line, const std::string& what) {
        m_errors += m_fileName + ":" + std::to_string(line) + ": " + what + "\n";
    }

    // The line splits at its first '=', so a value may itself contain '='. The name and the value
    // are trimmed separately.
    void readLine(int lineNumber, std::string_view line) {
        if (line.empty() || line.starts_with('#')) return;
        if (line.starts_with('@')) {
            startRecord(lineNumber, trimmed(line.substr(1)));
            return;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            fail(lineNumber, "expected '@ SN' or 'Column = value'");
            return;
        }
        readColumn(lineNumber, std::string(trimmed(line.substr(0, eq))),
                   trimmed(line.substr(eq + 1)));
    }

    // The previous record is closed first. The new one opens before the number is checked, with
    // keep false, so a bad '@' line still has its columns checked. The checks run in order
    // (syntax, range 1..rowCount, group, duplicate), and only the first one that fails is
    // reported.
    void startRecord(int lineNumber, std::string_view number) {
        finishRecord();
        m_open.emplace();
        m_open->record.line = lineNumber;
        m_open->record.values.resize(m_table.columns.size());
        m_open->given.assign(m_table.columns.size(), false);
        const std::optional<int> sn = parseWhole<int>(number);
        if (!sn) {
            fail(lineNumber, "bad serial number '" + ValueForMessage(number) + "'");
            return;
        }
        if (*sn < 1 || *sn > m_table.rowCount) {
            fail(lineNumber, "serial number " + std::to_string(*sn) + " out of range 1.." +
                                 std::to_string(m_table.rowCount));
            return;
        }
        if (m_table.groupOf(*sn) != m_group) {
            fail(lineNumber, "serial number " + std::to_string(*sn) + " belongs in " +
                                 m_table.fileNameFor(m_table.groupOf(*sn)) + ", not in " +
                                 m_table.fileNameFor(m_group));
            return;
        }
        if (const auto seen = m_serialLines.find(*sn); seen != m_serialLines.end()) {
            fail(lineNumber, "duplicate serial number " + std::to_string(*sn) + " (first at line " +
                                 std::to_string(seen->second) + ")");
            return;
        }
        // Only accepted numbers are recorded, so a rejected line cannot make a later correct one
        // look like a duplicate.
        m_serialLines.emplace(*sn, lineNumber);
        m_open->record.serialNumber = *sn;
        m_open->keep = true;
    }

    void readColumn(int lineNumber, const std::string& name, std::string_view raw) {
        if (!m_open) {
            fail(lineNumber,
                 "'" + ValueForMessage(name) + "' outside a record (start one with '@ SN')");
            return;
        }
        const Column* column = m_table.find(name);
        if (!column) {
            fail(lineNumber, "unknown column '" + ValueForMessage(name) + "' in " + m_table.name);
            return;
        }
        if (const auto seen = m_open->columnLines.find(name); seen != m_open->columnLines.end()) {
            fail(lineNumber, "duplicate column '" + name + "' (first at line " +
                                 std::to_string(seen->second) + ")");
            return;
        }
        m_open->columnLines.emplace(name, lineNumber);
        // find returns a pointer into the table's column array, so its offset from the start is
        // the column's index.
        const std::size_t index = static_cast<std::size_t>(column - m_table.columns.data());
        m_open->given[index] = true;
        const std::optional<std::string> text = unescape(lineNumber, name, raw);
        // On a bad escape or value the slot keeps its default Variant. That value is never
        // returned, because the recorded error makes read throw.
        if (!text) return;
        if (std::optional<Variant> value = convert(lineNumber, *column, *text))
            m_open->record.values[index] = std::move(*value);
    }

    std::optional<std::string> unescape(int lineNumber, const std::string& name,
                                        std::string_view raw) {
        if (raw == "\"\"") return std::string();
        if (raw.empty()) {
            fail(lineNumber, "empty value for '" + name + "' (write \"\" for the empty text)");
            return std::nullopt;
        }
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                out += raw[i];
                continue;
            }
            const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
            switch (next) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '\\':
                    out += '\\';
                    break;
                default:
                    fail(lineNumber, "unknown escape '\\" + std::string(next ? 1 : 0, next) +
                                         "' in '" + name + "' (use \\n, \\t or \\\\)");
                    return std::nullopt;
            }
            // Skips the escape's second character, which was consumed above.
            ++i;
        }
        return out;
    }

    // Integers are parsed as 64-bit, so 3000000000 is reported as outside the 32-bit range rather
    // than as malformed. Reals must be finite, which rejects the 'inf' and 'nan' that from_chars
    // accepts. A truth value is exactly '0' or '1' and is stored as an integer.
    std::optional<Variant> convert(int lineNumber, const Column& column, const std::string& text) {
        const auto bad = [&](const std::string& why) {
            fail(lineNumber, "bad " + std::string(SampleSchema::typeName(column.type)) + " '" +
                                 ValueForMessage(text) + "' for '" + column.name + "'" + why);
            return std::nullopt;
        };
        switch (column.type) {
            case ColumnType::Text:
                if (const std::optional<std::string> c = FirstNonGbkCharacter(text)) {
                    fail(lineNumber, "no GBK form for " + *c + " in '" + column.name + "'");
                    return std::nullopt;
                }
                return Variant::text(text);
            case ColumnType::Integer: {
                const std::optional<std::int64_t> v = parseWhole<std::int64_t>(text);
                if (!v) return bad("");
                if (*v < std::numeric_limits<std::int32_t>::min() ||
                    *v > std::numeric_limits<std::int32_t>::max())
                    return bad(" (outside the 32-bit range)");
                return Variant::integer(*v);
            }
            case ColumnType::Real: {
                const std::optional<double> v = parseWhole<double>(text);
                if (!v || !std::isfinite(*v)) return bad("");
                return Variant::real(*v);
            }
            case ColumnType::Truth:
                if (text != "0" && text != "1") return bad(" (write 0 or 1)");
                return Variant::integer(text == "1" ? 1 : 0);
        }
        return std::nullopt;
    }

    void finishRecord() {
        if (!m_open) return;
        Open open = std::move(*m_open);
        m_open.reset();
        const std::size_t availability = 0;  // the availability column leads every table
        // A missing availability column counts as offered, so every other missing column is then
        // listed. With availability 0, missing columns are filled quietly.
        const bool offered = !open.given[availability] ||
                             (open.record.values[availability].kind() == Variant::Kind::Integer &&
                              open.record.values[availability].toInt() != 0);
        std::string missing;
        for (std::size_t i = 0; i < m_table.columns.size(); ++i) {
            if (open.given[i]) continue;
            if (offered) missing += (missing.empty() ? "" : ", ") + m_table.columns[i].name;
            const bool text = m_table.columns[i].type == ColumnType::Text;
            // Each missing column gets the empty text, 0.0 or 0, according to its type.
            open.record.values[i] = text ? Variant::text("")
                                    : m_table.columns[i].type == ColumnType::Real
                                        ? Variant::real(0)
                                        : Variant::integer(0);
        }
        // A dropped record already has an error for its '@' line, so its missing columns are not
        // reported again.
        if (!missing.empty() && open.keep) {
            fail(open.record.line, "offered record " + std::to_string(open.record.serialNumber) +
                                       " lacks " + missing);
        }
        if (open.keep) m_records.push_back(std::move(open.record));
    }

    // Held by reference. The reader lives only for the one read call inside ReadRecordFile, whose
    // arguments outlive it.
    const std::string& m_fileName;
    const Table& m_table;
    const int m_group;
    std::optional<Open> m_open;
    // Each accepted serial number mapped to the line of its '@', across the whole file.
    std::map<int, int> m_serialLines;
    std::vector<SourceRecord> m_records;
    std::string m_errors;
};

}  // namespace

std::vector<SourceRecord> ReadRecordFile(const std::string& text, const std::string& fileName,
                                         const SampleSchema::Table& table, int group) {
    return RecordFileReader(fileName, table, group).read(text);
}
