/*
 * Implements Variant's conversions over a std::variant whose index is its Kind. Texts become
 * numbers through ParseNumber, and reals become integers through RoundToInteger. Every conversion
 * that cannot succeed ends in fail, which names the origin and the value and throws DataError.
 * operator+ reads numbers the same way: it keeps integer sums exact and falls back to a real sum
 * on overflow or when either side is real.
 */
#include "data/Variant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "data/ColumnName.h"
#include "data/DataError.h"
#include "data/NumberFormat.h"
#include "data/ValueForMessage.h"
#include "numeric/ReadReal.h"

namespace {

// Words shown in failure messages for the two kinds that have no text of their own.
constexpr const char* kNullWord = "空值(Null)";
constexpr const char* kBinaryWord = "二进制(BLOB)值";

std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A text that is a number: an integer when it is written as one, else a real.
// Anything else, including "inf" and "nan", is no number.
std::optional<std::variant<std::int64_t, double>> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return std::nullopt;
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    auto [wholeEnd, wholeError] = std::from_chars(text.data(), end, whole);
    // from_chars must use up the whole trimmed text to count as an integer. "12" does, while
    // "12.0" or "1e3" stops early and goes on to ReadReal.
    if (wholeError == std::errc() && wholeEnd == end) return whole;
    double real = 0;
    // isfinite rejects an infinite or NaN result, so such a text counts as no number.
    if (ReadReal(text, real) == std::errc() && std::isfinite(real)) return real;
    return std::nullopt;
}

// Nearest-even rounding into the 64-bit range; nullopt when out of range or
// not finite.
std::optional<std::int64_t> RoundToInteger(double v) {
    const double r = std::nearbyint(v);  // the default mode rounds a half to even
    // 2^63 is exactly representable; every double below it fits.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

}  // namespace

Variant Variant::integer(std::int64_t v) {
    return Variant(Value(v));
}
Variant Variant::real(double v) {
    return Variant(Value(v));
}
Variant Variant::text(std::string v) {
    return Variant(Value(std::move(v)));
}
Variant Variant::boolean(bool v) {
    return Variant(Value(v));
}
Variant Variant::binary(std::string bytes) {
    return Variant(Value(Bytes{std::move(bytes)}));
}

Variant::Kind Variant::kind() const {
    // The index is cast straight to Kind, so the alternatives of Value must stay in the enum's
    // order.
    return static_cast<Kind>(m_value.index());
}

Variant Variant::withOrigin(const char* origin) const {
    Variant located = *this;
    // Only the origin changes. The value is the same.
    located.m_origin = origin;
    return located;
}

void Variant::fail(const char* what) const {
    // For origin "Item.Price" and text "abc", the message starts "Item.Price: 文本"abc"". A long
    // text is quoted only up to kQuotedCharacters.
    std::string message = m_origin ? std::string(m_origin) + ": " : std::string();
    switch (kind()) {
        case Kind::Null:
            message += kNullWord;
            break;
        case Kind::Text:
            message += "文本\"" + ValueForMessage(std::get<std::string>(m_value)) + "\"";
            break;
        case Kind::Binary:
            message += kBinaryWord;
            break;
        default:
            // Reached only for Integer, Real and Boolean, whose toText never fails, so fail cannot
            // call itself again through toText.
            message += "数值 " + toText();
            break;
    }
    throw DataError(message + what);
}

std::int64_t Variant::toInt64() const {
    switch (kind()) {
        case Kind::Integer:
            return std::get<std::int64_t>(m_value);
        case Kind::Boolean:
            return std::get<bool>(m_value) ? 1 : 0;
        case Kind::Real:
            if (auto v = RoundToInteger(std::get<double>(m_value))) return *v;
            // fail never returns, so control cannot run on into the Text case.
            fail("超出整数范围");
        case Kind::Text:
            if (auto number = ParseNumber(std::get<std::string>(m_value))) {
                // A text written as an integer is returned exactly. "3.5" rounds to 4, and "2.5"
                // rounds to 2.
                if (auto* whole = std::get_if<std::int64_t>(&*number)) return *whole;
                if (auto v = RoundToInteger(std::get<double>(*number))) return *v;
                fail("超出整数范围");
            }
            fail("不是数字，无法转换为整数");
        case Kind::Null:
        case Kind::Binary:
            break;
    }
    // Null and Binary end here.
    fail("无法转换为整数");
}

std::int32_t Variant::toInt() const {
    const std::int64_t v = toInt64();
    // The range is checked on the 64-bit result. "3000000000" passes toInt64 but fails here.
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        fail("超出32位整数范围");
    return static_cast<std::int32_t>(v);
}

double Variant::toReal() const {
    switch (kind()) {
        case Kind::Integer:
            // An integer above 2^53 in magnitude may not convert exactly to double.
            return static_cast<double>(std::get<std::int64_t>(m_value));
        case Kind::Boolean:
            return std::get<bool>(m_value) ? 1.0 : 0.0;
        case Kind::Real:
            return std::get<double>(m_value);
        case Kind::Text:
            if (auto number = ParseNumber(std::get<std::string>(m_value)))
                return std::visit([](auto v) { return static_cast<double>(v); }, *number);
            fail("不是数字，无法转换为实数");
        case Kind::Null:
        case Kind::Binary:
            break;
    }
    fail("无法转换为实数");
}

std::string Variant::toText() const {
    switch (kind()) {
        case Kind::Integer:
            return std::to_string(std::get<std::int64_t>(m_value));
        case Kind::Boolean:
            return std::get<bool>(m_value) ? "True" : "False";
        case Kind::Real:
            return NumberFormat::general(std::get<double>(m_value));
        case Kind::Text:
            return std::get<std::string>(m_value);
        case Kind::Null:
        case Kind::Binary:
            break;
    }
    fail("无法转换为文本");
}

bool Variant::toBool() const {
    switch (kind()) {
        case Kind::Integer:
            return std::get<std::int64_t>(m_value) != 0;
        case Kind::Boolean:
            return std::get<bool>(m_value);
        case Kind::Real:
            return std::get<double>(m_value) != 0;
        case Kind::Text: {
            const std::string_view text = TrimBlanks(std::get<std::string>(m_value));
            if (ColumnName::equalFolded(text, "true")) return true;
            if (ColumnName::equalFolded(text, "false")) return false;
            if (auto number = ParseNumber(text))
                return std::visit([](auto v) { return v != 0; }, *number);
            fail("无法转换为真假值");
        }
        case Kind::Null:
        case Kind::Binary:
            break;
    }
    fail("无法转换为真假值");
}

const std::string& Variant::bytes() const {
    // The static empty string lets every non-binary kind still get a reference back.
    static const std::string kNone;
    const auto* binary = std::get_if<Bytes>(&m_value);
    return binary ? binary->bytes : kNone;
}

namespace {

// A number operand of an addition: integers (and truth values) stay exact.
using Number = std::variant<std::int64_t, double>;

}  // namespace

Variant operator+(const Variant& a, const Variant& b) {
    using Kind = Variant::Kind;
    // A Null operand is returned as it is, keeping its own origin.
    if (a.isNull()) return a;
    if (b.isNull()) return b;
    // Only two texts concatenate. A text beside a number is read as a number, so text "2" +
    // integer 3 gives integer 5.
    if (a.kind() == Kind::Text && b.kind() == Kind::Text)
        return Variant::text(std::get<std::string>(a.m_value) + std::get<std::string>(b.m_value))
            .withOrigin(a.m_origin);

    // A Real stays double and a Text is parsed. Integer and Boolean go through toInt64, which
    // makes Binary fail there. Null has already returned above.
    const auto number = [](const Variant& v) -> Number {
        switch (v.kind()) {
            case Kind::Real:
                return std::get<double>(v.m_value);
            case Kind::Text:
                if (auto parsed = ParseNumber(std::get<std::string>(v.m_value))) return *parsed;
                v.fail("不是数字，无法与数值相加");
            default:
                return v.toInt64();
        }
    };
    const Number x = number(a);
    const Number y = number(b);
    Variant sum;
    if (std::holds_alternative<std::int64_t>(x) && std::holds_alternative<std::int64_t>(y)) {
        std::int64_t exact = 0;
        // The builtin reports overflow instead of wrapping. INT64_MAX + 1 leaves sum Null, and the
        // real sum 9.223372036854775808e18 follows.
        if (!__builtin_add_overflow(std::get<std::int64_t>(x), std::get<std::int64_t>(y), &exact))
            sum = Variant::integer(exact);
    }
    // A Null sum marks that no exact integer result was made.
    if (sum.isNull()) {
        const auto real = [](const Number& n) {
            return std::visit([](auto v) { return static_cast<double>(v); }, n);
        };
        sum = Variant::real(real(x) + real(y));
    }
    // The origin comes from the left operand, or from the right one when the left has none.
    return sum.withOrigin(a.m_origin ? a.m_origin : b.m_origin);
}
