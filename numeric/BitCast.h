#pragma once

#include <bit>

// std::bit_cast where the standard library has it. The libc++ of Debian's
// emscripten (3.1.6) does not, while its compiler has the builtin that the
// standard function is made of, as g++ and clang everywhere do.
template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}
