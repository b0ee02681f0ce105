/*
 * Appends JSON tokens to one string as the calls arrive. A stack holds one flag per open object or
 * array saying whether it already has a member, and m_afterKey marks that a key was just written.
 * Every key and value passes through beforeValue, which places the commas. Callers must therefore
 * nest each begin with its end and give every object member a key before its value.
 */
#include "model/report/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "model/report/ValidUtf8.h"

// A value right after its key takes no comma; otherwise a comma goes before every member but the
// first. Example: key "a", 1, key "b", 2 gives {"a":1,"b":2}. The comma comes from the second key,
// and each value only clears the flag. At top level, with no open container, nothing is added.
void JsonWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasMembers.empty()) {
        if (m_hasMembers.back()) m_out += ',';
        m_hasMembers.back() = true;
    }
}

void JsonWriter::beginObject() {
    beforeValue();
    m_out += '{';
    m_hasMembers.push_back(false);
}

// Closing adds no comma; the enclosing container's flag was already set when this one began.
void JsonWriter::endObject() {
    m_out += '}';
    m_hasMembers.pop_back();
}

void JsonWriter::beginArray() {
    beforeValue();
    m_out += '[';
    m_hasMembers.push_back(false);
}

void JsonWriter::endArray() {
    m_out += ']';
    m_hasMembers.pop_back();
}

void JsonWriter::key(std::string_view name) {
    beforeValue();
    quoted(name);
    m_out += ':';
    m_afterKey = true;
}

void JsonWriter::integer(std::int64_t value) {
    beforeValue();
    m_out += std::to_string(value);
}

void JsonWriter::real(double value, int significantDigits) {
    beforeValue();
    if (!std::isfinite(value)) {
        m_out += "null";
        return;
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, value);
    m_out += buffer;
}

void JsonWriter::text(std::string_view value) {
    beforeValue();
    quoted(value);
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    m_out += value ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    m_out += "null";
}

void JsonWriter::quoted(std::string_view text) {
    // Bad UTF-8 is replaced before escaping, so the switch below only sees valid text.
    const std::string s = ValidUtf8(text);
    m_out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", c);
                    m_out += escape;
                } else {
                    m_out += c;  // UTF-8 passes through
                }
        }
    }
    m_out += '"';
}
