#include "tools/food_selection.hpp"

#include <map>
#include <optional>
#include <set>

#include "tools/csv.hpp"
#include "tools/food_text.hpp"
#include "tools/problems.hpp"
#include "tools/source_servings.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {

namespace food = formats::food;

struct Columns {
  std::optional<std::size_t> file, ndb, serving, title, name;
};

Columns columnsOf(const CsvRow& header, ProblemList& problems) {
  Columns columns;
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::string name = toUpper(header.cells[i]);
    auto* slot = name == "FILE"      ? &columns.file
                 : name == "NDB"     ? &columns.ndb
                 : name == "SERVING" ? &columns.serving
                 : name == "TITLE"   ? &columns.title
                 : name == "NAME"    ? &columns.name
                                     : nullptr;
    if (slot == nullptr) {
      problems.at(header.line, static_cast<int>(i) + 1, header.cells[i],
                  "not a column of a selection");
    } else if (*slot) {
      problems.at(header.line, static_cast<int>(i) + 1, header.cells[i], "a column given twice");
    } else {
      *slot = i;
    }
  }
  for (const auto& [column, name] : {std::pair{columns.file, "file"}, std::pair{columns.ndb, "ndb"},
                                     std::pair{columns.serving, "serving"}}) {
    if (!column) {
      problems.atLine(header.line, std::string("no column ") + name);
    }
  }
  return columns;
}

std::string cellOf(const CsvRow& row, const std::optional<std::size_t>& column) {
  return column && *column < row.cells.size() ? row.cells[*column] : std::string();
}

int columnNumber(const std::optional<std::size_t>& column) {
  return column ? static_cast<int>(*column) + 1 : 0;
}

// The measure of the food whose text is `wanted`, in any case.
std::optional<SourceMeasure> measureNamed(const SourceFood& source, std::string_view wanted) {
  for (const SourceMeasure& measure : source.measures) {
    if (equalsIgnoringCase(servingText(measure), wanted)) {
      return measure;
    }
  }
  if (equalsIgnoringCase(servingText(hundredGrams()), wanted)) {
    return hundredGrams();
  }
  return std::nullopt;
}

std::string measureList(const SourceFood& source) {
  std::string list;
  for (const SourceMeasure& measure : source.measures) {
    list += inQuotes(servingText(measure)) + ", ";
  }
  return list + inQuotes(servingText(hundredGrams()));
}

class SelectionReader {
 public:
  SelectionReader(const SourceDatabase& database, const std::string& source) : problems_(source) {
    for (const SourceFood& food : database.foods) {
      foodOfNumber_.emplace(food.number, &food);
    }
    database_ = &database;
  }

  std::vector<PlannedFoodFile> read(std::string_view csvText) {
    const CsvTable table = parseCsv(csvText, problems_);
    if (!table.hasHeader) {
      problems_.inFile("no header line");
      problems_.raiseIfAny();
    }
    columns_ = columnsOf(table.header, problems_);
    problems_.raiseIfAny();
    for (const CsvRow& row : table.rows) {
      take(row);
    }
    std::vector<PlannedFoodFile> files;
    for (auto& [number, file] : files_) {
      if (file.title.empty() && !file.foods.empty()) {
        file.title = groupTitle(*database_, groupOfFirst_[number]);
      }
      files.push_back({number, std::move(file)});
    }
    problems_.raiseIfAny();
    return files;
  }

 private:
  void problem(const CsvRow& row, const std::optional<std::size_t>& column, std::string_view name,
               const std::string& message) {
    problems_.at(row.line, columnNumber(column), name, message);
  }

  void take(const CsvRow& row) {
    const std::string fileText = cellOf(row, columns_.file);
    const auto fileNumber = parseWholeNumber(fileText);
    if (!fileNumber || *fileNumber < food::kFirstFileNumber ||
        *fileNumber > food::kLastFileNumber) {
      return problem(row, columns_.file, "file", inQuotes(fileText) + " is not a file 1-99");
    }
    const std::string ndbText = cellOf(row, columns_.ndb);
    const auto ndb = parseWholeNumber(ndbText);
    const auto found =
        ndb ? foodOfNumber_.find(static_cast<std::int32_t>(*ndb)) : foodOfNumber_.end();
    if (found == foodOfNumber_.end()) {
      return problem(row, columns_.ndb, "ndb", inQuotes(ndbText) + " is no food of the database");
    }
    const SourceFood& source = *found->second;
    const std::string nameText = cellOf(row, columns_.name);
    if (!nameText.empty() && !equalsIgnoringCase(nameText, source.name)) {
      return problem(
          row, columns_.name, "name",
          "food " + ndbText + " is " + inQuotes(source.name) + ", not " + inQuotes(nameText));
    }
    if (!chosen_.insert(source.number).second) {
      return problem(row, columns_.ndb, "ndb", "food " + ndbText + " is chosen twice");
    }
    const std::string servingText = cellOf(row, columns_.serving);
    const auto measure = measureNamed(source, servingText);
    if (!measure) {
      return problem(row, columns_.serving, "serving",
                     inQuotes(servingText) + " is not a measure of " + ndbText + " (" +
                         measureList(source) + ")");
    }
    const int number = static_cast<int>(*fileNumber);
    auto& file = files_[number];
    if (!takeTitle(row, file)) {
      return;
    }
    if (static_cast<int>(file.foods.size()) == food::kMaxFoodsPerFile) {
      return problem(row, columns_.file, "file",
                     "file " + fileText + " would hold more than 99 foods");
    }
    std::string why;
    auto made = foodOfSource(source, *measure, why);
    if (!made) {
      return problem(row, columns_.serving, "serving", why);
    }
    if (file.foods.empty()) {
      groupOfFirst_[number] = source.group;
    }
    file.foods.push_back(std::move(*made));
  }

  bool takeTitle(const CsvRow& row, food::FoodFile& file) {
    const std::string text = cellOf(row, columns_.title);
    if (text.empty()) {
      return true;
    }
    const auto converted = foodTextOfUtf8(text);
    if (!converted) {
      problem(row, columns_.title, "title",
              inQuotes(text) + " holds characters that a food file cannot keep");
      return false;
    }
    const std::string& title = *converted;
    if (title.size() > food::kTitleWidth) {
      problem(row, columns_.title, "title", "a title has at most 60 characters");
      return false;
    }
    if (!file.title.empty() && file.title != title) {
      problem(row, columns_.title, "title", "the file is already titled " + inQuotes(file.title));
      return false;
    }
    file.title = title;
    return true;
  }

  ProblemList problems_;
  const SourceDatabase* database_ = nullptr;
  Columns columns_;
  std::map<std::int32_t, const SourceFood*> foodOfNumber_;
  std::set<std::int32_t> chosen_;
  std::map<int, food::FoodFile> files_;
  std::map<int, int> groupOfFirst_;
};

}  // namespace

std::vector<PlannedFoodFile> filesOfSelection(const SourceDatabase& database,
                                              std::string_view csvText, const std::string& source) {
  return SelectionReader(database, source).read(csvText);
}

}  // namespace tools
