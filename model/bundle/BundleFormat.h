#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/bundle/GameBundle.h"

// The data bundle's bytes. All numbers little-endian; "varint" is an
// unsigned LEB128 number, a signed integer is zig-zag coded first.
//
//   header   "VXLB"                       4 bytes
//            version                      u32 (kBundleVersion)
//            payload size                 u64
//            CRC-32 of the payload        u32
//   payload  config count, then per entry: key, value          (strings)
//            HeroData table, then ItemData table:
//              name, key column (strings); column count, names; row count;
//              then every row's cells, column by column
//   string   varint byte count, then UTF-8 bytes
//   cell     a tag byte and its value: 0 Null; 1 integer (signed varint);
//            2 real (the 8 bytes of the double); 3 text (string);
//            4 false; 5 true; 6 binary bytes (string)
//
// A value keeps its kind as the database stores it (an integer, a real, a
// truth value), so that the records read from a bundle are those read from
// the database, to the bit and to the failure.
namespace BundleFormat {

inline constexpr std::uint32_t kBundleVersion = 1;

std::string Encode(const GameBundle& bundle);
// The header of a payload, then the payload: how Encode ends, and how tests
// and the fuzzer make bundles whose payload is of their choosing.
std::string Seal(std::string_view payload);
// Throws BundleError: empty, not a bundle, another version, truncated or
// followed by bytes, a checksum that does not match, a payload that does
// not parse.
GameBundle Decode(std::string_view bytes);

}  // namespace BundleFormat
