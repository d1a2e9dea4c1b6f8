#include "tools/sr_legacy_csv.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "tools/csv.hpp"
#include "tools/decimal_text.hpp"
#include "tools/food_groups.hpp"
#include "tools/host_files.hpp"
#include "tools/problems.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kSrLegacyType = "sr_legacy_food";
constexpr std::string_view kEnergyUnit = "KCAL";
constexpr int kEnergyNumber = 208;
constexpr int kCategoryCodeDigits = 2;  // "0100": the group is its first two digits

// The columns of one CSV file, found by name in its header.
class CsvFile {
 public:
  CsvFile(const fs::path& directory, std::string_view name, bool required)
      : path_(directory / name), problems_(path_.string()) {
    std::error_code error;
    present_ = fs::exists(path_, error);
    if (!present_ && required) {
      throw DataError(directory.string() + ": " + std::string(name) +
                      " is missing (an SR Legacy download holds food.csv, nutrient.csv, "
                      "food_nutrient.csv and food_portion.csv)");
    }
  }

  bool present() const { return present_; }

  // Calls `onRow` for every row after the header; `wanted` names the
  // columns, in the order the callback finds them in `cells`.
  void read(
      std::initializer_list<std::string_view> wanted, std::initializer_list<bool> required,
      const std::function<void(int line, const std::vector<std::string_view>& cells)>& onRow) {
    const auto bytes = readWholeHostFile(path_);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::optional<std::size_t>> columns;
    std::vector<std::string_view> cells(wanted.size());
    forEachCsvRow(text, problems_, [&](CsvRow& row) {
      if (columns.empty()) {
        columns = findColumns(row, wanted, required);
        return;
      }
      for (std::size_t i = 0; i < columns.size(); ++i) {
        cells[i] = columns[i] && *columns[i] < row.cells.size()
                       ? std::string_view(row.cells[*columns[i]])
                       : std::string_view();
      }
      onRow(row.line, cells);
    });
  }

  // A problem in the named column of the row being read.
  void problem(int line, std::string_view column, std::string_view message) {
    problems_.at(line, columnNumber(column), column, message);
  }

  ProblemList& problems() { return problems_; }
  std::string origin(int line) const {
    return path_.filename().string() + ", line " + std::to_string(line);
  }

 private:
  std::vector<std::optional<std::size_t>> findColumns(
      const CsvRow& header, std::initializer_list<std::string_view> wanted,
      std::initializer_list<bool> required) {
    header_ = header.cells;
    std::vector<std::optional<std::size_t>> columns;
    auto isRequired = required.begin();
    for (const std::string_view name : wanted) {
      const auto found = std::find_if(header_.begin(), header_.end(), [&](const std::string& cell) {
        return equalsIgnoringCase(cell, name);
      });
      if (found != header_.end()) {
        columns.emplace_back(static_cast<std::size_t>(found - header_.begin()));
      } else {
        columns.emplace_back(std::nullopt);
        if (isRequired != required.end() && *isRequired) {
          problems_.atLine(header.line, "no column " + std::string(name));
        }
      }
      if (isRequired != required.end()) {
        ++isRequired;
      }
    }
    return columns;
  }

  int columnNumber(std::string_view name) const {
    for (std::size_t i = 0; i < header_.size(); ++i) {
      if (equalsIgnoringCase(header_[i], name)) {
        return static_cast<int>(i) + 1;
      }
    }
    return 0;
  }

  fs::path path_;
  ProblemList problems_;
  bool present_ = false;
  std::vector<std::string> header_;
};

std::optional<std::int32_t> idOf(std::string_view text) {
  const auto number = parseWholeNumber(text);
  if (!number || *number < 1 || *number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*number);
}

struct Category {
  int code = kNoGroup;
  std::string name;
};

class SrLegacyReader {
 public:
  explicit SrLegacyReader(const fs::path& directory) : directory_(directory) {}

  SourceDatabase read() {
    readNutrients();
    readCategories();
    readNdbNumbers();
    readFoods();
    readValues();
    readMeasureUnits();
    readPortions();
    problems_.raiseIfAny();
    for (auto& food : database_.foods) {
      std::stable_sort(food.measures.begin(), food.measures.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    SourceDatabase result;
    for (auto& food : database_.foods) {
      SourceFood plain = std::move(food.food);
      for (auto& [_, measure] : food.measures) {
        plain.measures.push_back(std::move(measure));
      }
      result.foods.push_back(std::move(plain));
    }
    result.groupNames = std::move(database_.groupNames);
    return result;
  }

 private:
  struct PendingFood {
    SourceFood food;
    std::vector<std::pair<long long, SourceMeasure>> measures;  // by seq_num
  };

  void collect(CsvFile& file) { problems_.append(file.problems()); }

  void readNutrients() {
    CsvFile file(directory_, "nutrient.csv", true);
    file.read({"id", "nutrient_nbr", "unit_name"}, {true, true, false},
              [&](int line, const auto& cells) {
                const auto id = idOf(cells[0]);
                const auto number = parseScaledDecimal(cells[1], 0);
                if (!id || !number) {
                  return;  // nutrients without a number are none of ours
                }
                const auto field = fieldOfSrNumber(static_cast<int>(*number));
                if (!field) {
                  return;
                }
                if (*number == kEnergyNumber && !cells[2].empty() &&
                    !equalsIgnoringCase(cells[2], kEnergyUnit)) {
                  file.problem(line, "unit_name",
                               "energy is given in " + inQuotes(cells[2]) + ", not in kcal");
                  return;
                }
                fieldOfNutrient_[*id] = *field;
              });
    collect(file);
  }

  void readCategories() {
    CsvFile file(directory_, "food_category.csv", false);
    if (file.present()) {
      file.read({"id", "code", "description"}, {true, true, true}, [&](int, const auto& cells) {
        const auto id = idOf(cells[0]);
        const auto code = parseWholeNumber(cells[1].substr(0, kCategoryCodeDigits));
        if (id && code && !cells[2].empty()) {
          categories_[*id] = {static_cast<int>(*code), std::string(cells[2])};
        }
      });
      collect(file);
      return;
    }
    for (int id = 1;; ++id) {
      const auto group = foodGroupOfCategory(id);
      if (!group) {
        break;
      }
      categories_[id] = {group->code, std::string(group->name)};
    }
  }

  void readNdbNumbers() {
    CsvFile file(directory_, "sr_legacy_food.csv", false);
    if (!file.present()) {
      return;
    }
    file.read({"fdc_id", "NDB_number"}, {true, true}, [&](int line, const auto& cells) {
      const auto fdc = idOf(cells[0]);
      const auto ndb = idOf(cells[1]);
      if (!fdc || !ndb) {
        file.problem(line, fdc ? "NDB_number" : "fdc_id", "not a number");
        return;
      }
      ndbOfFdc_[*fdc] = *ndb;
    });
    collect(file);
  }

  void readFoods() {
    CsvFile file(directory_, "food.csv", true);
    file.read({"fdc_id", "data_type", "description", "food_category_id"},
              {true, false, true, false}, [&](int line, const auto& cells) {
                if (!cells[1].empty() && cells[1] != kSrLegacyType) {
                  return;
                }
                const auto fdc = idOf(cells[0]);
                if (!fdc) {
                  file.problem(line, "fdc_id", inQuotes(cells[0]) + " is not a food id");
                  return;
                }
                if (cells[2].empty()) {
                  file.problem(line, "description", "the food has no name");
                  return;
                }
                PendingFood pending;
                const auto ndb = ndbOfFdc_.find(*fdc);
                pending.food.number = ndb != ndbOfFdc_.end() ? ndb->second : *fdc;
                pending.food.name = std::string(cells[2]);
                pending.food.origin = file.origin(line);
                pending.food.group = groupOf(cells[3]);
                if (!foodOfFdc_.emplace(*fdc, database_.foods.size()).second) {
                  file.problem(line, "fdc_id", "food " + std::string(cells[0]) + " is given twice");
                  return;
                }
                database_.foods.push_back(std::move(pending));
              });
    collect(file);
  }

  int groupOf(std::string_view categoryText) {
    const auto id = idOf(categoryText);
    const auto category = id ? categories_.find(*id) : categories_.end();
    if (category == categories_.end()) {
      return kNoGroup;
    }
    database_.groupNames[category->second.code] = category->second.name;
    return category->second.code;
  }

  PendingFood* pendingOf(std::string_view fdcText) {
    const auto fdc = idOf(fdcText);
    const auto found = fdc ? foodOfFdc_.find(*fdc) : foodOfFdc_.end();
    return found == foodOfFdc_.end() ? nullptr : &database_.foods[found->second];
  }

  void readValues() {
    CsvFile file(directory_, "food_nutrient.csv", true);
    file.read(
        {"fdc_id", "nutrient_id", "amount"}, {true, true, true}, [&](int line, const auto& cells) {
          PendingFood* pending = pendingOf(cells[0]);
          const auto id = idOf(cells[1]);
          const auto field = id ? fieldOfNutrient_.find(*id) : fieldOfNutrient_.end();
          if (pending == nullptr || field == fieldOfNutrient_.end()) {
            return;  // a food or a nutrient the food files do not keep
          }
          const auto amount = parseScaledDecimal(cells[2], kSourceDecimals);
          if (!amount || *amount < 0) {
            file.problem(line, "amount", inQuotes(cells[2]) + " is not an amount of 0 or more");
            return;
          }
          pending->food.per100Micro[static_cast<std::size_t>(field->second)] = *amount;
        });
    collect(file);
  }

  void readMeasureUnits() {
    CsvFile file(directory_, "measure_unit.csv", false);
    if (!file.present()) {
      return;
    }
    file.read({"id", "name"}, {true, true}, [&](int, const auto& cells) {
      if (const auto id = idOf(cells[0])) {
        unitNames_[*id] = std::string(cells[1]);
      }
    });
    collect(file);
  }

  void readPortions() {
    CsvFile file(directory_, "food_portion.csv", true);
    file.read({"fdc_id", "seq_num", "amount", "modifier", "portion_description", "measure_unit_id",
               "gram_weight"},
              {true, false, true, false, false, false, true}, [&](int line, const auto& cells) {
                PendingFood* pending = pendingOf(cells[0]);
                if (pending == nullptr) {
                  return;
                }
                const auto amount = parseScaledDecimal(cells[2], 3);
                const auto grams = parseScaledDecimal(cells[6], 3);
                if (!grams || *grams < 0) {
                  file.problem(line, "gram_weight", inQuotes(cells[6]) + " is not a weight");
                  return;
                }
                if (!amount || *amount <= 0 || *grams == 0) {
                  return;  // a measure without an amount or a weight serves nobody
                }
                SourceMeasure measure{*amount, measureName(cells[3], cells[4], cells[5]), *grams};
                if (measure.name.empty()) {
                  return;
                }
                const long long sequence = parseWholeNumber(cells[1]).value_or(0);
                pending->measures.emplace_back(sequence, std::move(measure));
              });
    collect(file);
  }

  std::string measureName(std::string_view modifier, std::string_view description,
                          std::string_view unitText) const {
    if (!modifier.empty()) {
      return std::string(modifier);
    }
    if (!description.empty()) {
      return std::string(description);
    }
    constexpr std::int32_t kUndetermined = 9999;
    const auto unit = idOf(unitText);
    const auto name = unit && *unit != kUndetermined ? unitNames_.find(*unit) : unitNames_.end();
    return name == unitNames_.end() ? std::string() : name->second;
  }

  fs::path directory_;
  ProblemList problems_{directory_.string()};
  std::unordered_map<std::int32_t, int> fieldOfNutrient_;
  std::map<std::int32_t, Category> categories_;
  std::unordered_map<std::int32_t, std::int32_t> ndbOfFdc_;
  std::unordered_map<std::int32_t, std::size_t> foodOfFdc_;
  std::map<std::int32_t, std::string> unitNames_;
  struct {
    std::vector<PendingFood> foods;
    std::map<int, std::string> groupNames;
  } database_;
};

}  // namespace

SourceDatabase readSrLegacyCsv(const fs::path& directory) {
  return SrLegacyReader(directory).read();
}

}  // namespace tools
