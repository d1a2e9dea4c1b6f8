// nm2-data foods export: every food of an installation as CSV on the
// standard output, in the form that 'foods add-csv' reads.
#include "tools/commands.hpp"
#include "tools/food_csv.hpp"
#include "tools/food_directory.hpp"
#include "tools/installation_files.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::string_view kHelp = R"(usage: nm2-data foods export DIR
Writes every food of the food files of the installation DIR to the standard
output as CSV, one row per food, in the order of the files and of the foods
in them:
  file,number,name,serving,grams,calories,protein,...,vit_d
file is the food file (1-99), number the food's number in the installation
(recipes name their ingredients by it), grams the weight of the serving (0
when not known), then the calories and the 20 nutrients of one serving, in
the units and with the column names of 'nm2-data import --help', to the
thousandth. Recipes are written with their values per serving; their
ingredients are not part of the CSV. 'nm2-data foods add-csv' reads the CSV
back unchanged.

A food file that cannot be read is named on the standard error and left
out; the exit status is then 1.

exit status: 0 written, 1 a food file could not be read, 2 a wrong command line.
)";

int runFoodsExport(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const Installation installation(args.positionals()[0], env.settings);
  const Configuration configuration = readConfiguration(installation);
  const FoodDirectory directory(installation, configuration);
  const auto catalogue = directory.read();

  env.out << foodCsvHeader();
  for (const auto& [number, file] : catalogue.files()) {
    for (const auto& food : file.foods) {
      env.out << foodCsvRow(number, food);
    }
  }
  for (const auto& skipped : catalogue.skipped()) {
    env.err << "nm2-data foods export: " << skippedText(skipped) << "; left out\n";
  }
  return catalogue.skipped().empty() ? kExitOk : kExitDataError;
}

}  // namespace

const Command& foodsExportCommand() {
  static const Command command{
      "foods export", "write every food as CSV", kHelp, {}, runFoodsExport};
  return command;
}

}  // namespace tools
