// The options that import and requirements share: --round,
// --ignore-unknown, --map NAME=ITEM (and --add-rows for import), and what
// is said afterwards about the rounded values and the skipped columns.
#pragma once

#include <ostream>
#include <string>

#include "tools/arguments.hpp"
#include "tools/csv_columns.hpp"
#include "tools/item_csv.hpp"

namespace tools {

// The options of the command line. Throws UsageError for a --map that is
// not NAME=ITEM with ITEM a column name of `names` or "none".
CsvImportOptions importOptions(const Arguments& args, ItemNames names,
                               formats::config::WeightUnit weightUnit);

// " (3 values rounded to whole numbers, halves to even)", or "".
std::string roundingNote(const ImportNotes& notes);

// A note on `err` naming each skipped column once.
void reportSkippedColumns(const ImportNotes& notes, std::ostream& err);

}  // namespace tools
