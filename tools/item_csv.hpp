// Day records and requirement records as CSV. A day file has a `date`
// (YYYY-MM-DD) or a `day` (day number 1-366) column; a requirements file a
// `kind` column (rows `manual` and `rda`); both have any of the 24 item
// columns, in any order. An empty cell, like a column left out, is 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/items.hpp"

namespace tools {

// Fields 1-24 of a record; [0] is unused.
using ItemValues = std::array<std::int16_t, kItemCount + 1>;

struct DayEntry {
  int day = 0;   // 1-366
  int line = 0;  // where it stands in the file
  ItemValues values{};
};

struct DayImport {
  std::optional<int> year;     // the year of the dates, when the file gives dates
  std::vector<DayEntry> days;  // in the order of their day numbers
};

struct RequirementEntry {
  int line = 0;
  ItemValues values{};
};

struct RequirementImport {
  std::optional<RequirementEntry> manual;
  std::optional<RequirementEntry> rda;
};

// Both throw DataError listing every problem (file, line and column).
DayImport readDayCsv(std::string_view text, const std::string& source);
RequirementImport readRequirementCsv(std::string_view text, const std::string& source);

// The header of an export: the key column, then the 24 items in field order.
std::string itemCsvHeader(std::string_view keyColumn);
// One row: the key cell, then fields 1-24.
std::string itemCsvRow(std::string_view key, const ItemValues& values);

}  // namespace tools
