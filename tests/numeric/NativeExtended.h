/*
 * Converts between ExtendedFloat's bit fields and the x87 long double by copying bytes, so the two
 * can be compared bit for bit. The 64-bit significand fills the first eight bytes and the 16-bit
 * sign-and-exponent the next two. hexOf prints sign-exponent, colon, significand.
 */
#pragma once

// The x87's own long double beside ExtendedFloat, bit for bit (x86 only).

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <string>

#include "numeric/ExtendedFloat.h"

static_assert(LDBL_MANT_DIG == 64, "the native comparison needs the x87 long double");

inline long double toNative(ExtendedFloat x) {
    const ExtendedFloat::Bits bits = x.bits();
    long double native = 0;
    std::memcpy(&native, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&native) + 8, &bits.signExponent, 2);
    return native;
}

inline ExtendedFloat::Bits bitsOf(long double native) {
    ExtendedFloat::Bits bits;
    std::memcpy(&bits.significand, &native, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&native) + 8, 2);
    return bits;
}

inline std::string hexOf(ExtendedFloat::Bits bits) {
    char text[32];
    // Zero-padded widths keep every field full length, e.g. fields 0x3fff and 0x8000000000000000
    // print as 3fff:8000000000000000.
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}
