#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

// ReadReal without from_chars: the text checked here, then read by strtod or
// strtold (tested against from_chars where both exist).
template <typename Real>
std::errc ReadRealByStrtod(std::string_view text, Real& value) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-') ++at;
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return std::errc::invalid_argument;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return std::errc::invalid_argument;
    }
    if (at != text.size()) return std::errc::invalid_argument;
    const std::string terminated(text);
    errno = 0;
    Real read;
    if constexpr (sizeof(Real) > sizeof(double))
        read = std::strtold(terminated.c_str(), nullptr);
    else
        read = static_cast<Real>(std::strtod(terminated.c_str(), nullptr));
    // strtod also says ERANGE for a subnormal result, which from_chars reads.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return std::errc::result_out_of_range;
    value = read;
    return std::errc{};
}

// A whole text as one finite real, as std::from_chars reads it (the general
// format: an optional minus, digits with an optional point, an optional
// exponent; no blanks, no plus): std::errc{} and the value;
// result_out_of_range for a number too large for the type, or one so small
// that it reads as zero; else invalid_argument, for "inf" and "nan" too (no
// value of the game is one). The value changes only with std::errc{}.
//
// The libc++ of Debian's emscripten (3.1.6) reads integers with from_chars
// but not reals; there the text is checked here and read by strtod/strtold,
// which read the C locale's point in a WebAssembly module (the only locale it
// has) and round to nearest as from_chars does.
template <typename Real>
std::errc ReadReal(std::string_view text, Real& value) {
#if defined(__cpp_lib_to_chars)
    const char* last = text.data() + text.size();
    Real read = 0;
    const auto [end, error] = std::from_chars(text.data(), last, read);
    if (error != std::errc{}) return error;
    if (end != last || !std::isfinite(read)) return std::errc::invalid_argument;
    value = read;
    return std::errc{};
#else
    return ReadRealByStrtod(text, value);
#endif
}
