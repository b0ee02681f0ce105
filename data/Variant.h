#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A column value as the store delivers it: Null, an integer, a real, a text
// (UTF-8), a truth value or binary bytes. The conversions are the game data's
// fixed rules; each throws DataError when the value does not convert, and
// Null and binary bytes never do. Holding bytes is no failure: a table with a
// binary cell reads whole, and only reading that cell as a value fails.
//
// Fixed choices beyond the conversions below:
// - A text converts to a number when, blanks removed, it is a whole decimal
//   number ("12", " 3.5 ", "-4e2"); "inf" and "nan" are no numbers.
// - A truth value counts as the integer 1 (true) or 0, the same as the
//   database stores it, so a value reads alike before and after a round trip
//   through the file; its text is "True" or "False".
// - A real becomes its text in the general format, at most 15 significant
//   digits ("2.5", "0.333333333333333", "1E20", "1E-5"); an integer its plain
//   decimal text.
// - Integer + integer that would overflow 64 bits becomes a real sum.
class Variant {
public:
    enum class Kind { Null, Integer, Real, Text, Boolean, Binary };

    Variant() = default;  // Null
    static Variant integer(std::int64_t v);
    static Variant real(double v);
    static Variant text(std::string v);
    static Variant boolean(bool v);
    static Variant binary(std::string bytes);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }

    // 64-bit integer under the same rules as toInt, for keys and for the
    // database writer, which must not lose a stored value's range.
    std::int64_t toInt64() const;
    // 32-bit integer; reals go to the nearest integer, a half to the even
    // neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2); out of range fails.
    std::int32_t toInt() const;
    // Double precision real.
    double toReal() const;
    // Text; a number becomes its decimal text.
    std::string toText() const;
    // Truth value; a number is false when zero.
    bool toBool() const;
    // The bytes of a binary value; empty for any other kind. For the
    // database writer, which stores them back unchanged.
    const std::string& bytes() const;

    // Variant addition: numbers add (integer + integer stays integer, with a
    // real it becomes real), two texts concatenate, Null with anything is Null.
    friend Variant operator+(const Variant& a, const Variant& b);

    // Where the value was read, "Table.Column", named by failure messages.
    // It is no part of the value: equality ignores it. The text must outlive
    // every copy (the data sets keep theirs for the whole run).
    Variant withOrigin(const char* origin) const;
    const char* origin() const { return m_origin; }

    friend bool operator==(const Variant& a, const Variant& b) { return a.m_value == b.m_value; }

private:
    struct Bytes {
        std::string bytes;
        friend bool operator==(const Bytes&, const Bytes&) = default;
    };
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, bool, Bytes>;
    explicit Variant(Value v) : m_value(std::move(v)) {}
    [[noreturn]] void fail(const char* what) const;

    Value m_value;
    const char* m_origin = nullptr;
};
