#pragma once

#include <stdexcept>
#include <string>

// Why a data bundle cannot be used: empty, truncated, of another version,
// damaged, or holding values the model cannot use. The message is one line
// a user reads, in Chinese and in English.
class BundleError : public std::runtime_error {
public:
    explicit BundleError(const std::string& message) : std::runtime_error(message) {}
};
