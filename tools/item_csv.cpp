#include "tools/item_csv.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "tools/csv.hpp"
#include "tools/dates.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {

constexpr std::string_view kDateColumn = "date";
constexpr std::string_view kDayColumn = "day";
constexpr std::string_view kKindColumn = "kind";
constexpr std::string_view kManualKind = "manual";
constexpr std::string_view kRdaKind = "rda";

struct ItemCell {
  std::size_t cell;  // index into a row's cells
  int field;
};

// Which cell holds the key and which cells hold which items.
struct ColumnLayout {
  std::optional<std::size_t> keyCell;
  std::string keyName;
  std::vector<ItemCell> items;
  std::size_t width = 0;
};

int columnNumber(std::size_t cell) {
  return static_cast<int>(cell) + 1;
}

ColumnLayout readHeader(const CsvRow& header, std::vector<std::string_view> keyNames,
                        ProblemList& problems) {
  ColumnLayout layout;
  layout.width = header.cells.size();
  std::map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::string name = toUpper(header.cells[i]);
    const int column = columnNumber(i);
    if (name.empty()) {
      problems.at(header.line, column, "", "the column has no name");
      continue;
    }
    if (const auto first = seen.find(name); first != seen.end()) {
      problems.at(header.line, column, header.cells[i],
                  "the column appears twice (first as column " +
                      std::to_string(columnNumber(first->second)) + ")");
      continue;
    }
    seen.emplace(name, i);
    const auto key = std::find_if(keyNames.begin(), keyNames.end(),
                                  [&](std::string_view k) { return equalsIgnoringCase(k, name); });
    if (key != keyNames.end()) {
      if (layout.keyCell) {
        problems.at(header.line, column, header.cells[i],
                    "give either a date or a day column, not both");
        continue;
      }
      layout.keyCell = i;
      layout.keyName = std::string(*key);
    } else if (const auto field = itemFieldOfName(header.cells[i])) {
      layout.items.push_back({i, *field});
    } else {
      problems.at(header.line, column, header.cells[i],
                  "unknown column " + inQuotes(header.cells[i]) +
                      " (nm2-data import --help lists the column names)");
    }
  }
  if (!layout.keyCell) {
    std::string names;
    for (const auto k : keyNames) names += (names.empty() ? "" : " or ") + std::string(k);
    problems.atLine(header.line, "the header names no " + names + " column");
  }
  return layout;
}

// The item values of a row; false when one of them is not a 16-bit number.
bool readItems(const CsvRow& row, const ColumnLayout& layout, ProblemList& problems,
               ItemValues& values) {
  bool good = true;
  for (const auto& item : layout.items) {
    const std::string& cell = row.cells[item.cell];
    const std::string_view name = kItemColumns[item.field - 1].name;
    if (cell.empty()) {
      values[item.field] = 0;
      continue;
    }
    const auto number = parseWholeNumber(cell);
    if (!number) {
      problems.at(row.line, columnNumber(item.cell), name,
                  inQuotes(cell) + " is not a whole number");
      good = false;
    } else if (*number < std::numeric_limits<std::int16_t>::min() ||
               *number > std::numeric_limits<std::int16_t>::max()) {
      problems.at(row.line, columnNumber(item.cell), name,
                  cell + " is outside the range -32768 to 32767");
      good = false;
    } else {
      values[item.field] = static_cast<std::int16_t>(*number);
    }
  }
  return good;
}

bool rowFitsHeader(const CsvRow& row, const ColumnLayout& layout, ProblemList& problems) {
  if (row.cells.size() == layout.width) return true;
  problems.atLine(row.line, std::to_string(row.cells.size()) + " cells where the header has " +
                                std::to_string(layout.width));
  return false;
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
  if (layout.keyName == kDateColumn) {
    const auto date = parseIsoDate(cell);
    if (!date) {
      problems.at(row.line, column, kDateColumn, inQuotes(cell) + " is not a date (YYYY-MM-DD)");
      return std::nullopt;
    }
    return DayKey{dayNumberOf(*date), date->year};
  }
  const auto number = parseWholeNumber(cell);
  if (!number || *number < 1 || *number > kLastDayNumber) {
    problems.at(row.line, column, kDayColumn, inQuotes(cell) + " is not a day number (1-366)");
    return std::nullopt;
  }
  return DayKey{static_cast<int>(*number), std::nullopt};
}

CsvTable readTable(std::string_view text, ProblemList& problems) {
  CsvTable table = parseCsv(text, problems);
  if (!table.hasHeader && problems.empty()) problems.inFile("the file is empty: no header line");
  return table;
}

}  // namespace

DayImport readDayCsv(std::string_view text, const std::string& source) {
  ProblemList problems(source);
  const CsvTable table = readTable(text, problems);
  DayImport result;
  if (!table.hasHeader) problems.raiseIfAny();
  const ColumnLayout layout = readHeader(table.header, {kDateColumn, kDayColumn}, problems);
  if (!layout.keyCell) problems.raiseIfAny();

  std::map<int, int> lineOfDay;
  int yearLine = 0;
  for (const CsvRow& row : table.rows) {
    if (!rowFitsHeader(row, layout, problems)) continue;
    DayEntry entry;
    entry.line = row.line;
    const auto key = readDayKey(row, layout, problems);
    const bool valuesGood = readItems(row, layout, problems, entry.values);
    if (!key) continue;
    entry.day = key->day;
    const int column = columnNumber(*layout.keyCell);
    if (key->year) {
      if (!result.year) {
        result.year = key->year;
        yearLine = row.line;
      } else if (*result.year != *key->year) {
        problems.at(row.line, column, layout.keyName,
                    "the date lies in " + std::to_string(*key->year) + ", line " +
                        std::to_string(yearLine) + " in " + std::to_string(*result.year) +
                        ": a data file holds one year");
        continue;
      }
    }
    if (const auto first = lineOfDay.find(entry.day); first != lineOfDay.end()) {
      problems.at(row.line, column, layout.keyName,
                  "day " + std::to_string(entry.day) + " again (first on line " +
                      std::to_string(first->second) + ")");
      continue;
    }
    lineOfDay.emplace(entry.day, row.line);
    if (valuesGood) result.days.push_back(entry);
  }
  problems.raiseIfAny();
  std::sort(result.days.begin(), result.days.end(),
            [](const DayEntry& a, const DayEntry& b) { return a.day < b.day; });
  return result;
}

RequirementImport readRequirementCsv(std::string_view text, const std::string& source) {
  ProblemList problems(source);
  const CsvTable table = readTable(text, problems);
  RequirementImport result;
  if (!table.hasHeader) problems.raiseIfAny();
  const ColumnLayout layout = readHeader(table.header, {kKindColumn}, problems);
  if (!layout.keyCell) problems.raiseIfAny();

  for (const CsvRow& row : table.rows) {
    if (!rowFitsHeader(row, layout, problems)) continue;
    RequirementEntry entry;
    entry.line = row.line;
    const bool valuesGood = readItems(row, layout, problems, entry.values);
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

std::string itemCsvRow(std::string_view key, const ItemValues& values) {
  std::vector<std::string> cells{std::string(key)};
  for (int field = 1; field <= kItemCount; ++field) cells.push_back(std::to_string(values[field]));
  return csvLine(cells);
}

}  // namespace tools
