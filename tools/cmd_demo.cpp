// nm2-data demo: a complete installation to try the programs on.
#include <filesystem>

#include "formats/password.hpp"
#include "formats/version.hpp"
#include "tools/activity_table_files.hpp"
#include "tools/commands.hpp"
#include "tools/demo_data.hpp"
#include "tools/field_values.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
namespace personnel = formats::personnel;

constexpr std::string_view kHelp = R"(usage: nm2-data demo DIR [--year YYYY] [--force]
Writes a complete demo installation into DIR (created when missing):
  NM2-FIG.CNF        people directory PEOPLE\, food directory FOOD\,
                     password protection on, master password MASTER,
                     default person ALEX
  PEOPLE\DIETPRS.PRS two persons:
                       ALEX SAMPLE   data file ALEX, password DEMO
                       KIM EXAMPLE   data file KIM, no password (press Enter)
  PEOPLE\ACTIVITY.TBL
                     the shipped activity table (one that is there is kept)
  PEOPLE\ALEX.PRS,   every day of the year filled (the days still ahead too,
  PEOPLE\KIM.PRS     so any range shows something): a weekly rhythm with
                     different weekends, a weight trend, nutrients that follow
                     the calories eaten, and manual and RDA requirements.
The data are always the same for the same year.

options:
  --year YYYY   the year of the days (default: the current year)
  --force       replace existing files

exit status: 0 written, 1 an error (nothing written), 2 a wrong command line.
)";

constexpr std::string_view kConfiguredStatus = "CONFIGURED";
constexpr std::string_view kProtectionOn = "Y";

Configuration demoConfiguration() {
  Configuration config;
  config.person.defaultPerson = std::string(demoPersons()[0].dataFile);
  config.status = {std::string(kConfiguredStatus), std::string(formats::kVersionText),
                   formats::storedPasswordForm(kDemoMasterPassword), std::string(kProtectionOn)};
  config.food.directory = std::string(kDemoFoodDir);
  config.people.directory = std::string(kDemoPeopleDir);
  return config;
}

struct PlannedFile {
  std::filesystem::path path;
  std::vector<std::uint8_t> bytes;
};

int runDemo(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const int year = args.value("year") ? yearValue(*args.value("year"), "--year") : env.today.year;
  const Existing existing = args.has("force") ? Existing::Replace : Existing::Refuse;

  const std::filesystem::path directory = args.positionals()[0];
  std::filesystem::create_directories(directory);
  const Installation installation(directory, env.settings);
  const auto configPath = installation.placeForWriting(formats::config::kFileName);
  if (existing == Existing::Refuse) requireAbsent(configPath);
  const Configuration config = demoConfiguration();
  installation.makeDirectories(config.peopleDir());
  installation.makeDirectories(config.foodDir());

  // Every file is planned and checked before the first is written.
  std::vector<PlannedFile> files;
  RecordImage people = emptyPersonnelImage();
  long record = 1;
  for (const DemoPerson& person : demoPersons()) {
    ++record;
    people.put(static_cast<std::size_t>(record),
               personnel::PersonRecord{std::string(person.name2), std::string(person.name1),
                                       formats::storedPasswordForm(person.password),
                                       std::string(person.dataFile)}
                   .encode());
    files.push_back({installation.placeForWriting(dataFileDosPath(config, person.dataFile)),
                     demoPersonData(person, year).bytes()});
  }
  people.put(
      1,
      personnel::HeaderRecord{std::to_string(record), std::string(formats::kVersionText)}.encode());
  files.push_back({installation.placeForWriting(personnelDosPath(config)), people.bytes()});
  files.push_back({configPath, config.encode()});
  if (existing == Existing::Refuse) {
    for (const auto& file : files) requireAbsent(file.path);
  }
  const ActivityTablePlan activityTable = planActivityTable(installation, config, env.settings);

  carryOut(activityTable, env.out);
  for (const auto& file : files) {
    writeHostFile(file.path, file.bytes, existing);
    env.out << "wrote " << file.path.string() << '\n';
  }
  env.out << "demo installation for " << year << ": start numo in "
          << installation.directory().string()
          << " (ALEX's password is DEMO, KIM has none, the master password is MASTER)\n";
  return kExitOk;
}

}  // namespace

const Command& demoCommand() {
  static const Command command{"demo",
                               "write a demo installation with a year of days",
                               kHelp,
                               {{"year"}, {"force"}},
                               runDemo};
  return command;
}

}  // namespace tools
