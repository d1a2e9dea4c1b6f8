// nm2-data foods import: the USDA database, whole or a selection of it,
// into the food files of an installation.
#include <algorithm>
#include <filesystem>
#include <map>

#include "formats/food_file.hpp"
#include "tools/commands.hpp"
#include "tools/food_directory.hpp"
#include "tools/food_selection.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/sr24_archive.hpp"
#include "tools/sr_legacy_csv.hpp"
#include "tools/tool_error.hpp"
#include "tools/write_lock.hpp"

namespace tools {
namespace {
namespace fs = std::filesystem;
namespace food = formats::food;

constexpr std::string_view kHelp =
    R"(usage: nm2-data foods import DIR SOURCE [--select LIST.csv] [--force]
Writes the foods of the USDA National Nutrient Database for Standard
Reference into the food files FOOD01.FDT .. FOOD99.FDT of the installation
DIR (in the food directory of its configuration). SOURCE is either
  - the directory of the SR Legacy CSV download: food.csv, nutrient.csv,
    food_nutrient.csv and food_portion.csv (food_category.csv,
    sr_legacy_food.csv and measure_unit.csv are read when present), or
  - the release-24 archive usda_sr24.jar (a zip of one XML file per food).

Without --select the whole database is written: each food group in files of
up to 99 foods, titled with the group's name, the foods by name, each with
its first household measure as its serving (100 g where it has none).

--select LIST.csv writes only the foods the list names, with the columns
  file      the food file, 1-99
  ndb       the food's NDB number
  serving   one of the food's household measures ("1 cup", "1/2 cup",
            "1 large") or "100 g"
  title     (may be empty) the file's title; by default the food group of
            its first food
  name      (may be left out) the food's name in the database, checked

A food's values are those of one serving, from the values per 100 g and the
measure's weight. Every problem in the source or the list is reported with
its file, line and column, and then nothing is written. The files are
written all or nothing, under the installation's lock.

options:
  --select LIST.csv   the foods to write
  --force             replace the food files that are there (every one of
                      them must be among the files written)

exit status: 0 written, 1 an error (nothing written), 2 a wrong command line.
)";

std::string textOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

SourceDatabase readSource(const fs::path& source) {
  std::error_code error;
  if (fs::is_directory(source, error)) {
    return readSrLegacyCsv(source);
  }
  return readSr24Archive(readWholeHostFile(source), source.string());
}

// A food number may stand only once among the files written.
void requireDistinctNumbers(const std::vector<PlannedFoodFile>& files) {
  std::map<std::int32_t, int> fileOfNumber;
  for (const PlannedFoodFile& planned : files) {
    for (const food::Food& food : planned.file.foods) {
      const auto [at, fresh] = fileOfNumber.emplace(food.number, planned.number);
      if (!fresh) {
        throw DataError("food number " + std::to_string(food.number) + " stands in " +
                        food::fileName(at->second) + " and in " + food::fileName(planned.number) +
                        "; nothing was written");
      }
    }
  }
}

// The food files there may be replaced only with --force, and only when
// every one of them is replaced: an old file left beside the new ones would
// mix two sets of food numbers.
void checkPresentFiles(const FoodDirectory& directory, const std::vector<PlannedFoodFile>& files,
                       bool force) {
  const auto present = directory.presentFiles();
  if (present.empty()) {
    return;
  }
  if (!force) {
    throw DataError("the food directory already holds food files (" +
                    food::fileName(present.front()) + " ...); --force replaces them");
  }
  for (const int number : present) {
    const bool replaced = std::any_of(files.begin(), files.end(), [&](const PlannedFoodFile& file) {
      return file.number == number;
    });
    if (!replaced) {
      throw DataError(directory.dosPath(number) +
                      " is not among the files imported and would stay beside them; move or "
                      "remove it first");
    }
  }
}

int runFoodsImport(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "SOURCE"});
  const Installation installation(args.positionals()[0], env.settings);
  const Configuration configuration = readConfiguration(installation);
  const FoodDirectory directory(installation, configuration);

  const SourceDatabase database = readSource(args.positionals()[1]);
  std::vector<PlannedFoodFile> files;
  if (const auto selection = args.value("select")) {
    files = filesOfSelection(database, textOf(readWholeHostFile(*selection)), *selection);
  } else {
    files = filesOfDatabase(database);
  }
  requireDistinctNumbers(files);
  // From the look at the food files there to the last file written, no
  // other program changes them.
  const auto lock = lockInstallation(installation, env.err);
  checkPresentFiles(directory, files, args.has("force"));

  directory.write(files, args.has("force") ? Existing::Replace : Existing::Refuse, env.writeFaults);
  std::size_t foods = 0;
  for (const PlannedFoodFile& planned : files) {
    foods += planned.file.foods.size();
    env.out << "wrote " << directory.dosPath(planned.number) << "  " << planned.file.title << " ("
            << planned.file.foods.size() << " foods)\n";
  }
  env.out << "imported " << foods << " foods into " << files.size() << " food files\n";
  return kExitOk;
}

}  // namespace

const Command& foodsImportCommand() {
  static const Command command{"foods import",
                               "write the USDA database (or a selection) into food files",
                               kHelp,
                               {{"select"}, {"force"}},
                               runFoodsImport};
  return command;
}

}  // namespace tools
