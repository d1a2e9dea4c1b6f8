#include "tools/food_csv.hpp"

#include <algorithm>
#include <limits>

#include "tools/csv.hpp"
#include "tools/decimal_text.hpp"
#include "tools/food_text.hpp"
#include "tools/items.hpp"
#include "tools/problems.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {

namespace food = formats::food;

enum class Column { File, Number, Name, Serving, Grams, Value };

struct ColumnName {
  std::string_view name;
  Column column;
  int field;  // for values
};

constexpr int kFirstValueItem = formats::kCaloriesEatenField;

// file, number, name, serving, grams, calories, then the nutrients named as
// the item columns of the day records.
std::vector<ColumnName> columnNames() {
  std::vector<ColumnName> names{
      {"file", Column::File, 0},   {"number", Column::Number, 0},
      {"name", Column::Name, 0},   {"serving", Column::Serving, 0},
      {"grams", Column::Grams, 0}, {"calories", Column::Value, kFirstValueItem}};
  for (const ItemColumn& item : kItemColumns) {
    if (item.field >= formats::kFirstNutrientField) {
      names.push_back({item.name, Column::Value, item.field});
    }
  }
  return names;
}

// A cell in double quotes when it holds a comma, a quote or blanks at an end.
std::string csvCell(std::string_view text) {
  const bool plain = text.find_first_of(",\"") == std::string_view::npos &&
                     (text.empty() || (text.front() != ' ' && text.back() != ' '));
  if (plain) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

class FoodCsvReader {
 public:
  explicit FoodCsvReader(ProblemList& problems) : problems_(problems) {}

  std::vector<FoodCsvRow> read(std::string_view text) {
    const CsvTable table = parseCsv(text, problems_);
    if (!table.hasHeader) {
      problems_.inFile("no header line");
      problems_.raiseIfAny();
    }
    readHeader(table.header);
    problems_.raiseIfAny();
    std::vector<FoodCsvRow> rows;
    for (const CsvRow& row : table.rows) {
      rows.push_back(readRow(row));
    }
    return rows;
  }

 private:
  void readHeader(const CsvRow& header) {
    const auto names = columnNames();
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
      const auto known = std::find_if(names.begin(), names.end(), [&](const ColumnName& name) {
        return equalsIgnoringCase(name.name, header.cells[i]);
      });
      const int column = static_cast<int>(i) + 1;
      if (known == names.end()) {
        problems_.at(header.line, column, header.cells[i], "not a column of a food file");
        continue;
      }
      const bool repeated = std::any_of(columns_.begin(), columns_.end(), [&](const auto& taken) {
        return taken.second.name == known->name;
      });
      if (repeated) {
        problems_.at(header.line, column, header.cells[i], "a column given twice");
        continue;
      }
      columns_.emplace_back(i, *known);
    }
    for (const std::string_view required : {"file", "name", "serving"}) {
      const bool given = std::any_of(columns_.begin(), columns_.end(), [&](const auto& taken) {
        return taken.second.name == required;
      });
      if (!given) {
        problems_.atLine(header.line, "no column " + std::string(required));
      }
    }
  }

  FoodCsvRow readRow(const CsvRow& row) {
    FoodCsvRow result;
    result.line = row.line;
    for (const auto& column : columns_) {
      const std::size_t index = column.first;
      const ColumnName& name = column.second;
      const std::string_view cell =
          index < row.cells.size() ? std::string_view(row.cells[index]) : std::string_view();
      const auto problem = [&](const std::string& message) {
        problems_.at(row.line, static_cast<int>(index) + 1, name.name, message);
      };
      switch (name.column) {
        case Column::File:
          result.fileColumn = static_cast<int>(index) + 1;
          result.file = fileNumber(cell, problem);
          break;
        case Column::Number:
          result.numberColumn = static_cast<int>(index) + 1;
          result.numberGiven = !cell.empty();
          result.food.number = cell.empty() ? 0 : foodNumber(cell, problem);
          break;
        case Column::Name:
          result.food.name = foodText(cell, food::kNameWidth, problem);
          break;
        case Column::Serving:
          result.food.serving = foodText(cell, food::kServingWidth, problem);
          break;
        case Column::Grams:
          result.food.gramsMilli = amount(cell, problem);
          break;
        case Column::Value:
          result.food.values[name.field] = amount(cell, problem);
          break;
      }
    }
    if (row.cells.size() > columns_.size()) {
      problems_.atLine(row.line, "more cells than the header has columns");
    }
    return result;
  }

  template <typename Problem>
  int fileNumber(std::string_view cell, const Problem& problem) {
    const auto number = parseWholeNumber(cell);
    if (!number || *number < food::kFirstFileNumber || *number > food::kLastFileNumber) {
      problem(inQuotes(cell) + " is not a food file 1-99");
      return 0;
    }
    return static_cast<int>(*number);
  }

  template <typename Problem>
  std::int32_t foodNumber(std::string_view cell, const Problem& problem) {
    const auto number = parseWholeNumber(cell);
    if (!number || *number < 1 || *number > std::numeric_limits<std::int32_t>::max()) {
      problem(inQuotes(cell) + " is not a food number (1 or more, or empty for a new one)");
      return 0;
    }
    return static_cast<std::int32_t>(*number);
  }

  template <typename Problem>
  std::string foodText(std::string_view cell, std::size_t width, const Problem& problem) {
    const auto text = foodTextOfUtf8(cell);
    if (!text) {
      problem(inQuotes(cell) + " holds characters that a food file cannot keep");
      return {};
    }
    if (text->empty()) {
      problem("it is empty");
    } else if (text->size() > width) {
      problem("longer than " + std::to_string(width) + " characters");
    }
    return *text;
  }

  template <typename Problem>
  std::int64_t amount(std::string_view cell, const Problem& problem) {
    if (cell.empty()) {
      return 0;
    }
    const auto milli = parseScaledDecimal(cell, 3);
    if (!milli) {
      problem(inQuotes(cell) + " is not a number");
      return 0;
    }
    if (*milli < 0) {
      problem(inQuotes(cell) + " is below 0");
      return 0;
    }
    if (*milli > food::kLargestMilli) {
      problem(inQuotes(cell) + " does not fit (at most 2147483.647)");
      return 0;
    }
    return *milli;
  }

  ProblemList& problems_;
  std::vector<std::pair<std::size_t, ColumnName>> columns_;
};

}  // namespace

std::string foodCsvHeader() {
  std::vector<std::string> cells;
  for (const ColumnName& name : columnNames()) {
    cells.emplace_back(name.name);
  }
  return csvLine(cells);
}

std::string foodCsvRow(int fileNumber, const food::Food& food) {
  std::vector<std::string> cells{std::to_string(fileNumber), std::to_string(food.number),
                                 csvCell(utf8OfFoodText(food.name)),
                                 csvCell(utf8OfFoodText(food.serving)), milliText(food.gramsMilli)};
  for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
    cells.push_back(milliText(food.values[field]));
  }
  return csvLine(cells);
}

std::vector<FoodCsvRow> readFoodCsv(std::string_view text, ProblemList& problems) {
  return FoodCsvReader(problems).read(text);
}

}  // namespace tools
