// The header line of an imported CSV file: which cell holds the key (the
// date, the day or the kind) and which cells hold which items, in which
// unit. Columns are taken by --map first, then by the data tool's own
// names, then (day files) by the spellings of other trackers.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/csv.hpp"
#include "tools/item_csv.hpp"
#include "tools/problems.hpp"

namespace tools {

struct ItemCell {
  std::size_t cell = 0;    // index into a row's cells
  int field = 0;           // 1-24
  long double factor = 1;  // from the header's unit into the item's
  std::string shownName;   // the header, for messages
};

struct ColumnLayout {
  std::optional<std::size_t> keyCell;
  std::string keyName;  // the key column's own name
  std::vector<ItemCell> items;
  std::size_t width = 0;
};

enum class ItemNames {
  Days,          // the day records' names and the trackers' spellings
  Requirements,  // the requirement records' names
};

// Problems go to `problems`; columns skipped by --ignore-unknown to `notes`.
ColumnLayout readColumns(const CsvRow& header, std::span<const std::string_view> keyNames,
                         ItemNames names, const CsvImportOptions& options, ProblemList& problems,
                         ImportNotes& notes);

}  // namespace tools
