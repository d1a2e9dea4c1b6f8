// nm2-data init: a new configuration, an empty personnel file and the
// starter food files.
#include <filesystem>
#include <system_error>

#include "formats/password.hpp"
#include "tools/commands.hpp"
#include "tools/field_values.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/new_installation.hpp"
#include "tools/shipped_files.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::string_view kHelp = R"(usage: nm2-data init DIR [options]
Writes a new configuration NM2-FIG.CNF into DIR and an empty personnel file
DIETPRS.PRS (no persons yet) into the people directory, there the shipped
activity table ACTIVITY.TBL unless one is there already (it may hold the
persons' own activities; it is kept, also with --force), and the starter
food files that come with NUMOLOG (FOOD01.FDT ...) into the food directory
unless it already holds food files. DIR and the people and food
directories are created when they are missing.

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

Both files are written or neither, under the installation's lock
(NM2-LOCK.LCK in DIR).

exit status: 0 written, 1 an error (nothing written), 2 a wrong command line.
)";

// The master password's stored form: asked for when protection is on.
std::string masterPasswordOf(bool protection, PasswordReader& passwords) {
  if (!protection) return formats::storedPasswordForm("");
  const SecretText typed = passwords.read("Master password: ", true);
  if (typed.empty()) {
    throw DataError(
        "with password protection on, the master password cannot be empty "
        "(Enter alone would open every person)");
  }
  return storedFormOfNewPassword(typed);
}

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

  // A configuration that may not be replaced is refused before the master
  // password is asked for (and again under the lock).
  std::error_code notThere;
  if (std::filesystem::is_directory(args.positionals()[0], notThere)) {
    const Installation existingInstallation(args.positionals()[0], env.settings);
    requireWritable(existingInstallation.placeForWriting(formats::config::kFileName), existing);
  }

  Configuration config;
  config.people.directory = peopleDir;
  config.food.directory = foodDir;
  config.person.defaultPerson = defaultPerson;
  config.status = formats::config::StatusRecord::configured(
      masterPasswordOf(protection, env.passwords), protection);

  NewInstallation made(args.positionals()[0], env.settings, env.err, config, existing);
  const Installation& installation = made.installation();
  const std::filesystem::path& configPath = made.configPath();
  const auto personnelPath = installation.placeForWriting(personnelDosPath(config));
  requireWritable(personnelPath, existing);

  std::vector<PlannedWrite> files{{personnelPath, emptyPersonnelImage().bytes()}};
  const ShippedFiles shipped = planShippedFiles(installation, config, env.settings, env.err, files);
  files.push_back({configPath, config.encode()});
  writeHostFiles(files, {}, existing, env.writeFaults);
  made.keep();
  reportActivityTable(shipped.activityTable, env.out);
  env.out << "wrote " << configPath.string() << "\nwrote " << personnelPath.string()
          << " (no persons yet: add them with 'nm2-data person add')\n";
  if (shipped.foodFiles > 0) {
    env.out << "wrote " << shipped.foodFiles << " starter food files into "
            << shipped.foodDirectory.string() << '\n';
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
