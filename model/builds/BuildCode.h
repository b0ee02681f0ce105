#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Build.h"

// A build as a short code to share: "VX", the format version, "-", then
// base32 of the data set's fingerprint, the hero, level, slots and extras as
// variable-length numbers, and a CRC-32 over version and content.
// Example: VX1-0F4N7TQ2G9P0400000002JK0000000000C1R6ZRW
//
// The code says nothing about whether this data set offers the hero and the
// items: BuildCheck.h asks the data.

inline constexpr int kBuildCodeVersion = 1;

struct BuildCodeContent {
    Build build;
    std::uint32_t dataFingerprint = 0;
};

std::string EncodeBuildCode(const BuildCodeContent& content);
// Throws BuildCodeError: Malformed, CheckFailed, UnknownVersion,
// LevelOutOfRange or ExtraOutOfRange, in the order they are looked at.
BuildCodeContent DecodeBuildCode(std::string_view code);
