#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON document into a string, compact, commas placed by itself;
// a text that is not valid UTF-8 has U+FFFD in place of each bad sequence.
// Reals are written with a given number of significant digits (17 for a
// double, 9 for a single: enough to read back the same value); JSON has no
// infinity or NaN, so those are written as null.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void integer(std::int64_t value);
    void real(double value, int significantDigits);
    void text(std::string_view value);
    void boolean(bool value);
    void null();

    const std::string& result() const { return m_out; }

private:
    void beforeValue();
    void quoted(std::string_view s);

    std::string m_out;
    std::vector<bool> m_hasMembers;  // per open object or array
    bool m_afterKey = false;
};
