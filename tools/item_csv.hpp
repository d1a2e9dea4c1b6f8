// Day records and requirement records as CSV. A day file has a `date`
// (YYYY-MM-DD, or MM/DD/YYYY as US trackers write it) or a `day` column (a
// day number 1-366, or a date); a requirements file a `kind` column (rows
// `manual` and `rda`); both have any of the 24 item columns, in any order.
// An empty cell, like a column left out, is 0.
//
// Day files may also come from other trackers' daily-summary exports: their
// headers are recognised by the spellings of column_spellings.hpp, values
// in other units (the unit in the header) are converted, and the options
// take decimals, other columns and a row per meal.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/config_file.hpp"
#include "tools/items.hpp"

namespace tools {

// Fields 1-24 of a record; [0] is unused.
using ItemValues = std::array<std::int16_t, kItemCount + 1>;

// --map NAME=ITEM: the column headed NAME (any case) holds the item; no
// field: the column is skipped.
struct ColumnMapping {
  std::string header;
  std::optional<int> field;
};

struct CsvImportOptions {
  bool round = false;          // decimals are rounded to whole numbers, halves to even
  bool ignoreUnknown = false;  // columns that are no item are skipped, not refused
  bool addRows = false;        // rows of one day are added up (day files only)
  std::vector<ColumnMapping> mappings;
  // The unit of the weights; a header in the other unit is converted.
  formats::config::WeightUnit weightUnit = formats::config::WeightUnit::Pounds;
};

// What the reading did beyond taking the values as they were.
struct ImportNotes {
  int roundedValues = 0;                    // not whole (given so, or after a conversion)
  std::vector<std::string> skippedColumns;  // headers, as in the file
};

struct DayEntry {
  int day = 0;   // 1-366
  int line = 0;  // where it stands in the file (its first row)
  ItemValues values{};
};

struct DayImport {
  std::optional<int> year;     // the year of the dates, when the file gives dates
  std::vector<DayEntry> days;  // in the order of their day numbers
  ImportNotes notes;
};

struct RequirementEntry {
  int line = 0;
  ItemValues values{};
};

struct RequirementImport {
  std::optional<RequirementEntry> manual;
  std::optional<RequirementEntry> rda;
  ImportNotes notes;
};

// Both throw DataError listing every problem (file, line and column).
DayImport readDayCsv(std::string_view text, const std::string& source,
                     const CsvImportOptions& options = {});
RequirementImport readRequirementCsv(std::string_view text, const std::string& source,
                                     const CsvImportOptions& options = {});

// The header of an export: the key column, then the 24 items in field order
// (the requirement names for a requirements export).
std::string itemCsvHeader(std::string_view keyColumn);
std::string requirementCsvHeader();
// One row: the key cell, then fields 1-24.
std::string itemCsvRow(std::string_view key, const ItemValues& values);

}  // namespace tools
