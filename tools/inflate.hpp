// Decompressing raw deflate data (RFC 1951: stored, fixed-code and
// dynamic-code blocks), as the entries of a zip archive hold it. The input
// is outside data: every length and code is checked, and the output is held
// to a limit, so that damaged or hostile input ends in an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tools {

struct Inflated {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty when the data were whole and valid
};

Inflated inflate(std::span<const std::uint8_t> data, std::size_t largestSize);

}  // namespace tools
