#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A column value as the store delivers it: Null, an integer, a real, a text
// (UTF-8) or a truth value. The conversions are the game data's fixed rules;
// each throws DataError when the value does not convert, and Null never does.
class Variant {
public:
    enum class Kind { Null, Integer, Real, Text, Boolean };

    Variant() = default;  // Null
    static Variant integer(std::int64_t v);
    static Variant real(double v);
    static Variant text(std::string v);
    static Variant boolean(bool v);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }

    // 32-bit integer; reals go to the nearest integer, a half to the even
    // neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2); out of range fails.
    std::int32_t toInt() const;
    // Double precision real.
    double toReal() const;
    // Text; a number becomes its decimal text.
    std::string toText() const;
    // Truth value; a number is false when zero.
    bool toBool() const;

    // Variant addition: numbers add (integer + integer stays integer, with a
    // real it becomes real), two texts concatenate, Null with anything is Null.
    friend Variant operator+(const Variant& a, const Variant& b);

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, bool>;
    explicit Variant(Value v) : m_value(std::move(v)) {}
    Value m_value;
};
