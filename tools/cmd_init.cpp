// nm2-data init: a new configuration, an empty personnel file and the
// starter food files.
#include <filesystem>

#include "formats/password.hpp"
#include "formats/version.hpp"
#include "tools/commands.hpp"
#include "tools/field_values.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/starter_foods.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::string_view kHelp = R"(usage: nm2-data init DIR [options]
Writes a new configuration NM2-FIG.CNF into DIR and an empty personnel file
DIETPRS.PRS (no persons yet) into the people directory, and the starter food
files that come with NUMOLOG (FOOD01.FDT ...) into the food directory unless
it already holds food files. DIR and the people and food directories are
created when they are missing.

options:
  --people-dir DOSDIR     directory of the personnel and data files, in DOS
                          form relative to DIR or with a drive: PEOPLE\ or
                          C:\DIET\ (drive X: is NUMOLOG_DRIVE_X, by default
                          DIR). Default: empty, DIR itself.
  --food-dir DOSDIR       directory of the food files (same form). Default: empty.
  --protection on|off     password protection (default off). When on, the
                          master password is asked for: at a masked prompt, or
                          as one line of the standard input when it is not a
                          terminal. It opens every person.
  --default-person NAME   data file name of the person the analysis takes at
                          start (see 'person add --default'). Default: none.
  --force                 replace an existing NM2-FIG.CNF and DIETPRS.PRS
                          (the persons listed in it are lost).

exit status: 0 written, 1 an error (nothing written), 2 a wrong command line.
)";

constexpr std::string_view kConfiguredStatus = "CONFIGURED";
constexpr std::string_view kProtectionOn = "Y";
constexpr std::string_view kProtectionOff = "N";

int runInit(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const std::string peopleDir =
      dosDirectoryValue(args.value("people-dir").value_or(""), "--people-dir");
  const std::string foodDir = dosDirectoryValue(args.value("food-dir").value_or(""), "--food-dir");
  const bool protection = switchValue(args.value("protection").value_or("off"), "--protection");
  std::string defaultPerson;
  if (const auto name = args.value("default-person")) {
    defaultPerson = dataFileNameValue(*name, "--default-person");
  }
  const Existing existing = args.has("force") ? Existing::Replace : Existing::Refuse;

  const std::filesystem::path directory = args.positionals()[0];
  std::filesystem::create_directories(directory);
  const Installation installation(directory, env.settings);
  const auto configPath = installation.placeForWriting(formats::config::kFileName);
  if (existing == Existing::Refuse) requireAbsent(configPath);
  installation.makeDirectories(peopleDir);
  installation.makeDirectories(foodDir);
  Configuration config;
  config.people.directory = peopleDir;
  config.food.directory = foodDir;
  const auto personnelPath = installation.placeForWriting(personnelDosPath(config));
  if (existing == Existing::Refuse) requireAbsent(personnelPath);
  const auto foodWrites = starterFoodWrites(installation, config, env.settings, env.err);

  std::string master = formats::storedPasswordForm("");
  if (protection) {
    const SecretText typed = env.passwords.read("Master password: ", true);
    if (typed.empty()) {
      throw DataError(
          "with password protection on, the master password cannot be empty "
          "(Enter alone would open every person)");
    }
    master = storedFormOfNewPassword(typed);
  }
  config.person.defaultPerson = defaultPerson;
  config.status = {std::string(kConfiguredStatus), std::string(formats::kVersionText), master,
                   std::string(protection ? kProtectionOn : kProtectionOff)};

  writeHostFile(personnelPath, emptyPersonnelImage().bytes(), existing);
  for (const auto& food : foodWrites) {
    writeHostFile(food.path, food.bytes, Existing::Refuse);
  }
  writeHostFile(configPath, config.encode(), existing);
  env.out << "wrote " << configPath.string() << "\nwrote " << personnelPath.string()
          << " (no persons yet: add them with 'nm2-data person add')\n";
  if (!foodWrites.empty()) {
    env.out << "wrote " << foodWrites.size() << " starter food files into "
            << foodWrites.front().path.parent_path().string() << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command& initCommand() {
  static const Command command{
      "init",
      "write a new configuration, an empty personnel file and the starter foods",
      kHelp,
      {{"people-dir", "food-dir", "protection", "default-person"}, {"force"}},
      runInit};
  return command;
}

}  // namespace tools
