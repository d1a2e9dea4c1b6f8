// nm2-data foods add-csv: foods from CSV added to the food files of an
// installation.
#include <algorithm>
#include <map>

#include "formats/food_file.hpp"
#include "nutrition/recipes.hpp"
#include "tools/commands.hpp"
#include "tools/food_csv.hpp"
#include "tools/food_directory.hpp"
#include "tools/installation_files.hpp"
#include "tools/problems.hpp"
#include "tools/tool_error.hpp"
#include "tools/write_lock.hpp"

namespace tools {
namespace {
namespace food = formats::food;

constexpr std::string_view kHelp = R"(usage: nm2-data foods add-csv DIR FILE.csv
Adds the foods of FILE.csv to the food files of the installation DIR, each
at the end of the file its row names, in the order of the rows. FILE.csv has
the columns of 'nm2-data foods export --help' in any order: file, name and
serving are required; grams and the value columns may be left out or empty
(a value of 0, a serving weight not known). A number left empty gives the
food a new number; a number given must not be taken by another food. A
food file that is not there yet is made, titled "Food file N".

Every problem (a file outside 1-99, a number already taken or given twice,
an empty or too long name or serving, a value that is not a number, below 0
or beyond 2147483.647, a file that would hold more than 99 foods) is
reported with its line and column, and then nothing is written. Nothing is
written either while a food file of the installation cannot be read.

Recipes whose ingredients gain a food this way are computed anew and their
files written as well. Every file is written all or nothing, under the
installation's lock.

exit status: 0 added, 1 an error (nothing written), 2 a wrong command line.
)";

constexpr std::string_view kNewFileTitle = "Food file ";

std::string readText(const std::string& path) {
  const auto bytes = readWholeHostFile(path);
  return {bytes.begin(), bytes.end()};
}

void requireReadable(const nutrition::FoodCatalogue& catalogue) {
  if (catalogue.skipped().empty()) {
    return;
  }
  std::string text;
  for (const auto& skipped : catalogue.skipped()) {
    text += skippedText(skipped) + "\n";
  }
  throw DataError(text + "nothing was written: repair or move the food files that cannot be read");
}

class FoodAdder {
 public:
  FoodAdder(nutrition::FoodCatalogue& catalogue, ProblemList& problems)
      : catalogue_(catalogue), problems_(problems) {}

  // The numbers of the files that changed.
  std::vector<int> add(std::vector<FoodCsvRow> rows) {
    checkNumbers(rows);
    std::int32_t next = catalogue_.nextFoodNumber();
    for (const auto& row : rows) {
      if (row.numberGiven) {
        next = std::max(next, row.food.number + 1);
      }
    }
    std::map<int, food::FoodFile> changed;
    for (auto& row : rows) {
      auto [at, fresh] = changed.try_emplace(row.file);
      if (fresh) {
        const food::FoodFile* existing = catalogue_.file(row.file);
        at->second =
            existing != nullptr
                ? *existing
                : food::FoodFile{std::string(kNewFileTitle) + std::to_string(row.file), {}};
      }
      if (static_cast<int>(at->second.foods.size()) == food::kMaxFoodsPerFile) {
        problems_.at(row.line, row.fileColumn, "file",
                     food::fileName(row.file) + " would hold more than 99 foods");
        continue;
      }
      if (row.file == 0) {
        continue;  // its file is wrong, and named already
      }
      if (!row.numberGiven) {
        row.food.number = next++;
      }
      at->second.foods.push_back(std::move(row.food));
    }
    problems_.raiseIfAny();
    std::vector<int> numbers;
    for (auto& [number, file] : changed) {
      numbers.push_back(number);
      catalogue_.putFile(number, std::move(file));
    }
    return numbers;
  }

 private:
  void checkNumbers(const std::vector<FoodCsvRow>& rows) {
    std::map<std::int32_t, int> lineOfNumber;
    for (const auto& row : rows) {
      if (!row.numberGiven) {
        continue;
      }
      const std::string number = std::to_string(row.food.number);
      if (const auto place = catalogue_.placeOf(row.food.number)) {
        problems_.at(row.line, row.numberColumn, "number",
                     "food " + number + " is already in " + food::fileName(place->file));
      } else if (const auto [at, fresh] = lineOfNumber.emplace(row.food.number, row.line); !fresh) {
        problems_.at(
            row.line, row.numberColumn, "number",
            "food " + number + " is given on line " + std::to_string(at->second) + " as well");
      }
    }
  }

  nutrition::FoodCatalogue& catalogue_;
  ProblemList& problems_;
};

int runFoodsAddCsv(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "FILE.csv"});
  const std::string& csvPath = args.positionals()[1];
  ProblemList problems(csvPath);
  auto rows = readFoodCsv(readText(csvPath), problems);
  const Installation installation(args.positionals()[0], env.settings);
  const Configuration configuration = readConfiguration(installation);
  const FoodDirectory directory(installation, configuration);
  // The food files are read and written under the lock, so that a food
  // another program adds meanwhile stays.
  const auto lock = lockInstallation(installation, env.err);
  auto catalogue = directory.read();
  requireReadable(catalogue);

  const std::size_t added = rows.size();
  std::vector<int> changed = FoodAdder(catalogue, problems).add(std::move(rows));
  const auto recipes = nutrition::updateRecipes(catalogue);
  changed.insert(changed.end(), recipes.changedFiles.begin(), recipes.changedFiles.end());
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());

  std::vector<PlannedFoodFile> files;
  files.reserve(changed.size());
  for (const int number : changed) {
    files.push_back({number, *catalogue.file(number)});
  }
  directory.write(files, Existing::Replace, env.writeFaults);
  for (const auto& planned : files) {
    env.out << "wrote " << directory.dosPath(planned.number) << " (" << planned.file.foods.size()
            << " foods)\n";
  }
  env.out << "added " << added << " foods\n";
  return kExitOk;
}

}  // namespace

const Command& foodsAddCsvCommand() {
  static const Command command{
      "foods add-csv", "add foods from CSV to the food files", kHelp, {}, runFoodsAddCsv};
  return command;
}

}  // namespace tools
