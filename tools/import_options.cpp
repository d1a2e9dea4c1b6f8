#include "tools/import_options.hpp"

#include "tools/items.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::string_view kSkip = "none";

ColumnMapping mappingValue(std::string_view text, ItemNames names) {
  const auto equals = text.rfind('=');
  if (equals == std::string_view::npos || equals == 0) {
    throw UsageError("--map " + inQuotes(text) +
                     ": give NAME=ITEM, the column's header and "
                     "an item column name (or none)");
  }
  const std::string_view item = trimmed(text.substr(equals + 1));
  ColumnMapping mapping{std::string(trimmed(text.substr(0, equals))), std::nullopt};
  if (equalsIgnoringCase(item, kSkip)) {
    return mapping;
  }
  mapping.field =
      names == ItemNames::Requirements ? requirementFieldOfName(item) : itemFieldOfName(item);
  if (!mapping.field) {
    throw UsageError("--map " + inQuotes(text) + ": " + inQuotes(item) +
                     " is no item column name ('nm2-data import --help' lists them)");
  }
  return mapping;
}

}  // namespace

CsvImportOptions importOptions(const Arguments& args, ItemNames names,
                               formats::config::WeightUnit weightUnit) {
  CsvImportOptions options;
  options.round = args.has("round");
  options.ignoreUnknown = args.has("ignore-unknown");
  options.addRows = args.has("add-rows");
  options.weightUnit = weightUnit;
  for (const std::string& text : args.values("map")) {
    options.mappings.push_back(mappingValue(text, names));
  }
  return options;
}

std::string roundingNote(const ImportNotes& notes) {
  if (notes.roundedValues == 0) {
    return "";
  }
  return " (" + std::to_string(notes.roundedValues) +
         (notes.roundedValues == 1 ? " value" : " values") +
         " rounded to whole numbers, halves to even)";
}

void reportSkippedColumns(const ImportNotes& notes, std::ostream& err) {
  if (notes.skippedColumns.empty()) {
    return;
  }
  const std::size_t count = notes.skippedColumns.size();
  err << "note: skipped " << count << (count == 1 ? " column" : " columns") << ":";
  for (std::size_t i = 0; i < count; ++i) {
    err << (i == 0 ? " " : ", ") << inQuotes(notes.skippedColumns[i]);
  }
  err << '\n';
}

}  // namespace tools
