#include "tools/item_csv.hpp"

#include <algorithm>
#include <array>
#include <iomanip>
#include <limits>
#include <map>
#include <sstream>

#include "tools/cell_numbers.hpp"
#include "tools/column_units.hpp"
#include "tools/csv.hpp"
#include "tools/csv_columns.hpp"
#include "tools/dates.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {

constexpr std::string_view kDateColumn = "date";
constexpr std::string_view kDayColumn = "day";
constexpr std::string_view kKindColumn = "kind";
constexpr std::string_view kManualKind = "manual";
constexpr std::string_view kRdaKind = "rda";
constexpr std::array<std::string_view, 2> kDayKeys{kDateColumn, kDayColumn};
constexpr std::array<std::string_view, 1> kRequirementKeys{kKindColumn};

constexpr long double kLowest = std::numeric_limits<std::int16_t>::min();
constexpr long double kHighest = std::numeric_limits<std::int16_t>::max();

// The items of one record before they are rounded: converted into the
// items' units and, with --add-rows, added up over the rows of the day.
using ItemSums = std::array<long double, kItemCount + 1>;

int columnNumber(std::size_t cell) {
  return static_cast<int>(cell) + 1;
}

std::string wholeText(long double value) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(0) << value;
  return text.str();
}

// Adds the item cells of a row to `sums`; false (with the problems noted)
// when one of them is not a number, or a decimal without --round.
bool addItems(const CsvRow& row, const ColumnLayout& layout, const CsvImportOptions& options,
              ProblemList& problems, ItemSums& sums) {
  bool good = true;
  for (const ItemCell& item : layout.items) {
    const std::string& cell = row.cells[item.cell];
    if (cell.empty()) {
      continue;
    }
    const auto number = parseDecimalNumber(cell);
    if (!number) {
      problems.at(row.line, columnNumber(item.cell), item.shownName,
                  inQuotes(cell) + " is not a number");
      good = false;
      continue;
    }
    if (!options.round && roundedHalfToEven(*number).changed) {
      problems.at(row.line, columnNumber(item.cell), item.shownName,
                  inQuotes(cell) + " is not a whole number (--round rounds it)");
      good = false;
      continue;
    }
    sums[static_cast<std::size_t>(item.field)] += *number * item.factor;
  }
  return good;
}

// The record values of the sums, each rounded; false (with the problem
// noted at the item's column of `line`) when one does not fit 16 bits.
bool roundItems(const ItemSums& sums, const ColumnLayout& layout, const CsvImportOptions& options,
                int line, ProblemList& problems, ImportNotes& notes, ItemValues& values) {
  bool good = true;
  for (const ItemCell& item : layout.items) {
    const auto field = static_cast<std::size_t>(item.field);
    const RoundedNumber rounded = roundedHalfToEven(sums[field]);
    if (rounded.value < kLowest || rounded.value > kHighest) {
      std::string shown = wholeText(rounded.value);
      if (item.factor != 1) {
        shown += " " + std::string(unitSymbol(itemUnitOf(item.field, options.weightUnit)));
      }
      problems.at(line, columnNumber(item.cell), item.shownName,
                  shown + " is outside the range -32768 to 32767");
      good = false;
      continue;
    }
    if (rounded.changed) {
      ++notes.roundedValues;
    }
    values[field] = static_cast<std::int16_t>(rounded.value);
  }
  return good;
}

bool rowFitsHeader(const CsvRow& row, const ColumnLayout& layout, ProblemList& problems) {
  if (row.cells.size() == layout.width) return true;
  problems.atLine(row.line, std::to_string(row.cells.size()) + " cells where the header has " +
                                std::to_string(layout.width));
  return false;
}

std::optional<CivilDate> parseDate(std::string_view text) {
  if (const auto iso = parseIsoDate(text)) {
    return iso;
  }
  return parseUsDate(text);
}

// The day number in a row's key cell, or nullopt (with a problem noted).
struct DayKey {
  int day = 0;
  std::optional<int> year;
};

std::optional<DayKey> readDayKey(const CsvRow& row, const ColumnLayout& layout,
                                 ProblemList& problems) {
  const std::string& cell = row.cells[*layout.keyCell];
  const int column = columnNumber(*layout.keyCell);
  if (const auto date = parseDate(cell)) {
    return DayKey{dayNumberOf(*date), date->year};
  }
  if (layout.keyName == kDateColumn) {
    problems.at(row.line, column, kDateColumn,
                inQuotes(cell) + " is not a date (YYYY-MM-DD or MM/DD/YYYY)");
    return std::nullopt;
  }
  const auto number = parseWholeNumber(cell);
  if (!number || *number < 1 || *number > kLastDayNumber) {
    problems.at(row.line, column, kDayColumn,
                inQuotes(cell) + " is not a day number (1-366) or a date");
    return std::nullopt;
  }
  return DayKey{static_cast<int>(*number), std::nullopt};
}

CsvTable readTable(std::string_view text, ProblemList& problems) {
  CsvTable table = parseCsv(text, problems);
  if (!table.hasHeader && problems.empty()) problems.inFile("the file is empty: no header line");
  return table;
}

// A day as its rows add up.
struct DaySums {
  int line = 0;  // its first row
  ItemSums sums{};
};

// Keeps the year of the dates: one year for the whole file.
class YearOfDates {
 public:
  // False (with the problem noted) when the key's year is another.
  bool take(const DayKey& key, const CsvRow& row, const ColumnLayout& layout,
            ProblemList& problems) {
    if (!key.year) {
      return true;
    }
    if (!year_) {
      year_ = key.year;
      line_ = row.line;
      return true;
    }
    if (*year_ == *key.year) {
      return true;
    }
    problems.at(row.line, columnNumber(*layout.keyCell), layout.keyName,
                "the date lies in " + std::to_string(*key.year) + ", line " +
                    std::to_string(line_) + " in " + std::to_string(*year_) +
                    ": a data file holds one year");
    return false;
  }
  std::optional<int> year() const { return year_; }

 private:
  std::optional<int> year_;
  int line_ = 0;
};

}  // namespace

DayImport readDayCsv(std::string_view text, const std::string& source,
                     const CsvImportOptions& options) {
  ProblemList problems(source);
  const CsvTable table = readTable(text, problems);
  DayImport result;
  if (!table.hasHeader) problems.raiseIfAny();
  const ColumnLayout layout =
      readColumns(table.header, kDayKeys, ItemNames::Days, options, problems, result.notes);
  if (!layout.keyCell) problems.raiseIfAny();

  std::map<int, DaySums> days;
  YearOfDates year;
  for (const CsvRow& row : table.rows) {
    if (!rowFitsHeader(row, layout, problems)) continue;
    const auto key = readDayKey(row, layout, problems);
    ItemSums sums{};
    const bool valuesGood = addItems(row, layout, options, problems, sums);
    if (!key || !year.take(*key, row, layout, problems)) {
      continue;
    }
    const auto [found, isNew] = days.try_emplace(key->day, DaySums{row.line, {}});
    if (!isNew && !options.addRows) {
      problems.at(row.line, columnNumber(*layout.keyCell), layout.keyName,
                  "day " + std::to_string(key->day) + " again (first on line " +
                      std::to_string(found->second.line) +
                      "; --add-rows adds up the rows of a day)");
      continue;
    }
    if (!valuesGood) {
      continue;
    }
    for (std::size_t field = 1; field <= kItemCount; ++field) {
      found->second.sums[field] += sums[field];
    }
  }
  for (const auto& [day, sums] : days) {
    DayEntry entry;
    entry.day = day;
    entry.line = sums.line;
    if (roundItems(sums.sums, layout, options, sums.line, problems, result.notes, entry.values)) {
      result.days.push_back(entry);
    }
  }
  problems.raiseIfAny();
  result.year = year.year();
  return result;
}

RequirementImport readRequirementCsv(std::string_view text, const std::string& source,
                                     const CsvImportOptions& options) {
  ProblemList problems(source);
  const CsvTable table = readTable(text, problems);
  RequirementImport result;
  if (!table.hasHeader) problems.raiseIfAny();
  const ColumnLayout layout = readColumns(table.header, kRequirementKeys, ItemNames::Requirements,
                                          options, problems, result.notes);
  if (!layout.keyCell) problems.raiseIfAny();

  for (const CsvRow& row : table.rows) {
    if (!rowFitsHeader(row, layout, problems)) continue;
    RequirementEntry entry;
    entry.line = row.line;
    ItemSums sums{};
    const bool valuesGood =
        addItems(row, layout, options, problems, sums) &&
        roundItems(sums, layout, options, row.line, problems, result.notes, entry.values);
    const std::string& kind = row.cells[*layout.keyCell];
    const int column = columnNumber(*layout.keyCell);
    std::optional<RequirementEntry>* slot = nullptr;
    if (equalsIgnoringCase(kind, kManualKind)) {
      slot = &result.manual;
    } else if (equalsIgnoringCase(kind, kRdaKind)) {
      slot = &result.rda;
    } else {
      problems.at(row.line, column, kKindColumn, inQuotes(kind) + " is not a kind (manual or rda)");
      continue;
    }
    if (*slot) {
      problems.at(row.line, column, kKindColumn,
                  "the " + std::string(slot == &result.manual ? kManualKind : kRdaKind) +
                      " row again (first on line " + std::to_string((*slot)->line) + ")");
      continue;
    }
    if (valuesGood) *slot = entry;
  }
  problems.raiseIfAny();
  return result;
}

std::string itemCsvHeader(std::string_view keyColumn) {
  std::vector<std::string> cells{std::string(keyColumn)};
  for (const auto& item : kItemColumns) cells.emplace_back(item.name);
  return csvLine(cells);
}

std::string requirementCsvHeader() {
  std::vector<std::string> cells{std::string(kKindColumn)};
  for (const auto& item : kItemColumns) {
    cells.emplace_back(item.requirementName);
  }
  return csvLine(cells);
}

std::string itemCsvRow(std::string_view key, const ItemValues& values) {
  std::vector<std::string> cells{std::string(key)};
  for (int field = 1; field <= kItemCount; ++field) cells.push_back(std::to_string(values[field]));
  return csvLine(cells);
}

}  // namespace tools
