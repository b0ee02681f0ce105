#include "data/NumberFormat.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Significant digits every real is taken to before it is rounded for display.
constexpr int kSignificantDigits = 18;
// Significant digits of the general format.
constexpr int kGeneralDigits = 15;
// The general format switches to scientific notation from this many integer
// digits on, and below 10^kSmallestFixedExponent.
constexpr int kLargestFixedExponent = kGeneralDigits - 1;
constexpr int kSmallestFixedExponent = -4;

// |value| = 0.d1 d2 … d18 × 10^(exponent + 1), i.e. d1 stands at 10^exponent.
struct Decimal {
    std::string digits;  // exactly kSignificantDigits digits, or "0…0" for zero
    int exponent = 0;
    bool negative = false;
};

Decimal toDecimal(Extended value) {
    char buffer[64];
    // "%.17Le" prints d.ddddddddddddddddde±x: 18 digits, the binary value
    // rounded once to nearest. The Extended holds the extended value
    // exactly (the x87 format itself, or binary128).
    std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1,
                  ExtendedMath::toLongDouble(ExtendedMath::abs(value)));
    Decimal d;
    d.negative = ExtendedMath::signBit(value);
    d.digits.reserve(kSignificantDigits);
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

// Adds one unit in the last place of a digit string; returns true when the
// carry runs out of the front ("999" → "000", true).
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

bool allZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

std::string nonFinite(Extended value) {
    if (ExtendedMath::isNan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

std::string padLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

namespace NumberFormat {

std::string fixed(Extended value, int width, int decimals) {
    if (!ExtendedMath::isFinite(value)) return padLeft(nonFinite(value), width);
    const Decimal d = toDecimal(value);

    // scaled = round(|value| × 10^decimals), halves away from zero, as digits.
    const int kept = d.exponent + 1 + decimals;
    std::string scaled;
    if (kept <= 0) {
        const bool roundsUp = kept == 0 && d.digits[0] >= '5';
        scaled = roundsUp ? "1" : "0";
    } else if (kept >= kSignificantDigits) {
        scaled = d.digits + std::string(kept - kSignificantDigits, '0');
    } else {
        scaled = d.digits.substr(0, kept);
        if (d.digits[kept] >= '5' && incrementDigits(scaled)) scaled.insert(0, 1, '1');
    }

    if (static_cast<int>(scaled.size()) <= decimals) {
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    }
    std::string text = (d.negative && !allZero(scaled)) ? "-" : "";
    text += scaled.substr(0, scaled.size() - decimals);
    if (decimals > 0) {
        text += '.';
        text += scaled.substr(scaled.size() - decimals);
    }
    return padLeft(std::move(text), width);
}

std::string general(Extended value) {
    if (!ExtendedMath::isFinite(value)) return nonFinite(value);
    if (value == 0) return "0";
    Decimal d = toDecimal(value);

    std::string digits = d.digits.substr(0, kGeneralDigits);
    if (d.digits[kGeneralDigits] >= '5' && incrementDigits(digits)) {
        digits.insert(0, 1, '1');
        digits.pop_back();
        ++d.exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = d.negative ? "-" : "";
    const int e = d.exponent;
    if (e > kLargestFixedExponent || e < kSmallestFixedExponent) {
        text += digits[0];
        if (digits.size() > 1) text += '.' + digits.substr(1);
        text += 'E' + std::to_string(e);
    } else if (e >= 0) {
        const int integerDigits = e + 1;
        if (static_cast<int>(digits.size()) <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
        }
    } else {
        text += "0." + std::string(-e - 1, '0') + digits;
    }
    return text;
}

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace NumberFormat
