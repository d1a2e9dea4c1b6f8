#include "tools/csv_columns.hpp"

#include <algorithm>
#include <map>

#include "tools/column_spellings.hpp"
#include "tools/column_units.hpp"
#include "tools/header_words.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {

constexpr std::string_view kColumnHelp =
    " (--ignore-unknown skips it, --map NAME=ITEM names its item; nm2-data import --help lists "
    "the names)";

int columnNumber(std::size_t cell) {
  return static_cast<int>(cell) + 1;
}

std::string_view itemName(int field, ItemNames names) {
  const ItemColumn& item = kItemColumns[static_cast<std::size_t>(field - 1)];
  return names == ItemNames::Requirements ? item.requirementName : item.name;
}

// What a header names: an item (with the factor of its unit), or why it
// cannot be taken.
struct Resolution {
  std::optional<int> field;
  long double factor = 1;
  std::string refusal;   // empty when the column can be taken
  bool skipped = false;  // --map NAME=none
};

// The factor of the unit in a header's last group, for the item; 1 when
// the header names no unit this item can be in.
long double headerUnitFactor(std::string_view header, int field,
                             formats::config::WeightUnit weightUnit) {
  const auto parts = splitLastGroup(header);
  if (!parts) {
    return 1;
  }
  return unitFactor(itemUnitOf(field, weightUnit), normalisedUnit(parts->unit)).value_or(1);
}

Resolution unitOfSpelling(const ColumnSpelling& spelling, std::string_view unit,
                          formats::config::WeightUnit weightUnit) {
  const ItemUnit itemUnit = itemUnitOf(spelling.field, weightUnit);
  if (const auto factor = unitFactor(itemUnit, normalisedUnit(unit))) {
    return {spelling.field, *factor, ""};
  }
  return {spelling.field, 1,
          "the unit " + inQuotes(unit) + " cannot be converted to " +
              std::string(unitSymbol(itemUnit))};
}

// A tracker's header: the name with the unit in its last group; the
// whole header as a name, when its last group holds words ("Vitamin C
// (Ascorbic Acid)"); or the name before a group that is no unit we know
// ("Calcium (%)", "Weight (st)").
Resolution trackerColumn(std::string_view header, formats::config::WeightUnit weightUnit) {
  const auto parts = splitLastGroup(header);
  if (parts && isKnownUnit(normalisedUnit(parts->unit))) {
    if (const auto spelling = spellingOf(headerWords(parts->name))) {
      return unitOfSpelling(*spelling, parts->unit, weightUnit);
    }
  }
  const bool groupHoldsWords = parts && !headerWords(parts->unit).empty();
  if (!parts || groupHoldsWords) {
    if (const auto spelling = spellingOf(headerWords(header))) {
      if (!spelling->unitNeeded) {
        return {spelling->field, 1, ""};
      }
      return {spelling->field, 1,
              "the header gives no unit (some trackers give percent of a daily value here): "
              "name it, as in \"" +
                  std::string(trimmed(header)) + " (" +
                  std::string(unitSymbol(itemUnitOf(spelling->field, weightUnit))) +
                  ")\", or use --map"};
    }
  }
  if (parts) {
    if (const auto spelling = spellingOf(headerWords(parts->name))) {
      return unitOfSpelling(*spelling, parts->unit, weightUnit);
    }
  }
  return {};
}

// The field of one of the tool's own names. Some of them (calcium, iron,
// magnesium, phosphorus) are also how trackers head a percent of the daily
// value; those count as the tool's own only as it writes them, in lower
// case, and any other spelling must name its unit.
std::optional<int> ownField(std::string_view header, ItemNames names) {
  const auto field =
      names == ItemNames::Requirements ? requirementFieldOfName(header) : itemFieldOfName(header);
  if (!field || names == ItemNames::Requirements) {
    return field;
  }
  const auto spelling = spellingOf(headerWords(header));
  if (spelling && spelling->unitNeeded && header != itemName(*field, names)) {
    return std::nullopt;
  }
  return field;
}

const ColumnMapping* mappingOf(std::string_view header, const CsvImportOptions& options) {
  for (const ColumnMapping& mapping : options.mappings) {
    if (equalsIgnoringCase(trimmed(mapping.header), trimmed(header))) {
      return &mapping;
    }
  }
  return nullptr;
}

class HeaderReader {
 public:
  HeaderReader(const CsvRow& header, ItemNames names, const CsvImportOptions& options,
               ProblemList& problems, ImportNotes& notes)
      : header_(header), names_(names), options_(options), problems_(problems), notes_(notes) {
    layout_.width = header.cells.size();
  }

  ColumnLayout read(std::span<const std::string_view> keyNames) {
    for (std::size_t i = 0; i < header_.cells.size(); ++i) {
      readCell(i, keyNames);
    }
    for (const ColumnMapping& mapping : options_.mappings) {
      const bool found = std::any_of(
          header_.cells.begin(), header_.cells.end(),
          [&](const std::string& cell) { return mappingOf(cell, options_) == &mapping; });
      if (!found) {
        problems_.atLine(header_.line,
                         "--map " + inQuotes(mapping.header) + ": no column has that name");
      }
    }
    if (!layout_.keyCell) {
      std::string wanted;
      for (const auto k : keyNames) {
        wanted += (wanted.empty() ? "" : " or ") + std::string(k);
      }
      problems_.atLine(header_.line, "the header names no " + wanted + " column");
    }
    return std::move(layout_);
  }

 private:
  void readCell(std::size_t i, std::span<const std::string_view> keyNames) {
    const std::string& name = header_.cells[i];
    const int column = columnNumber(i);
    if (name.empty()) {
      problems_.at(header_.line, column, "", "the column has no name");
      return;
    }
    if (const auto first = seenNames_.find(toUpper(name)); first != seenNames_.end()) {
      problems_.at(header_.line, column, name,
                   "the column appears twice (first as column " +
                       std::to_string(columnNumber(first->second)) + ")");
      return;
    }
    seenNames_.emplace(toUpper(name), i);
    const auto key = std::find_if(keyNames.begin(), keyNames.end(),
                                  [&](std::string_view k) { return equalsIgnoringCase(k, name); });
    if (key != keyNames.end()) {
      takeKey(i, *key);
      return;
    }
    const Resolution resolution = resolve(name);
    if (resolution.field && resolution.refusal.empty()) {
      takeItem(i, *resolution.field, resolution.factor);
    } else if (resolution.skipped) {
      return;
    } else if (options_.ignoreUnknown) {
      notes_.skippedColumns.push_back(name);
    } else if (!resolution.refusal.empty()) {
      problems_.at(header_.line, column, name, resolution.refusal);
    } else {
      problems_.at(header_.line, column, name,
                   "unknown column " + inQuotes(name) + std::string(kColumnHelp));
    }
  }

  Resolution resolve(std::string_view name) const {
    if (const ColumnMapping* mapping = mappingOf(name, options_)) {
      if (!mapping->field) {
        return {std::nullopt, 1, "", true};
      }
      return {mapping->field, headerUnitFactor(name, *mapping->field, options_.weightUnit), ""};
    }
    if (const auto own = ownField(name, names_)) {
      return {own, 1, ""};
    }
    if (names_ == ItemNames::Days) {
      return trackerColumn(name, options_.weightUnit);
    }
    return {};
  }

  void takeKey(std::size_t i, std::string_view keyName) {
    if (layout_.keyCell) {
      problems_.at(header_.line, columnNumber(i), header_.cells[i],
                   "give either a date or a day column, not both");
      return;
    }
    layout_.keyCell = i;
    layout_.keyName = std::string(keyName);
  }

  void takeItem(std::size_t i, int field, long double factor) {
    if (const auto first = cellOfField_.find(field); first != cellOfField_.end()) {
      problems_.at(header_.line, columnNumber(i), header_.cells[i],
                   "gives " + std::string(itemName(field, names_)) + " again (first in column " +
                       std::to_string(columnNumber(first->second)) +
                       "; --map NAME=none skips a column)");
      return;
    }
    cellOfField_.emplace(field, i);
    layout_.items.push_back({i, field, factor, header_.cells[i]});
  }

  const CsvRow& header_;
  ItemNames names_;
  const CsvImportOptions& options_;
  ProblemList& problems_;
  ImportNotes& notes_;
  ColumnLayout layout_;
  std::map<std::string, std::size_t> seenNames_;
  std::map<int, std::size_t> cellOfField_;
};

}  // namespace

ColumnLayout readColumns(const CsvRow& header, std::span<const std::string_view> keyNames,
                         ItemNames names, const CsvImportOptions& options, ProblemList& problems,
                         ImportNotes& notes) {
  return HeaderReader(header, names, options, problems, notes).read(keyNames);
}

}  // namespace tools
