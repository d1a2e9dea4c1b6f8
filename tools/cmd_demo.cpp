// nm2-data demo: a complete installation to try the programs on.
#include <filesystem>

#include "formats/journal_file.hpp"
#include "formats/password.hpp"
#include "formats/version.hpp"
#include "tools/commands.hpp"
#include "tools/demo_data.hpp"
#include "tools/demo_diary.hpp"
#include "tools/field_values.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/journal_files.hpp"
#include "tools/new_installation.hpp"
#include "tools/shipped_files.hpp"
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
  PEOPLE\ALEX.JRN,   the diary of every day of the year (the days still
  PEOPLE\KIM.JRN     ahead too, so any range shows something): breakfast,
                     lunch, dinner and snacks of the starter foods, a treat
                     now and then, sleep, work, walks and a sport at the
                     weekend, the morning's weight on a trend
  PEOPLE\ALEX.PRS,   the day records computed from the diaries, and manual
  PEOPLE\KIM.PRS     and RDA requirements
  FOOD\FOOD01.FDT .. the starter food files that come with NUMOLOG (left as
                     they are when the food directory holds food files)
The data are always the same for the same year, and the data files name
it as the year of their days. The files are written all or nothing, under
the installation's lock (NM2-LOCK.LCK in DIR).

options:
  --year YYYY   the year of the days (default: the current year)
  --force       replace existing files

exit status: 0 written, 1 an error (nothing written), 2 a wrong command line.
)";

Configuration demoConfiguration() {
  Configuration config;
  config.person.defaultPerson = std::string(demoPersons()[0].dataFile);
  config.status = formats::config::StatusRecord::configured(
      formats::storedPasswordForm(kDemoMasterPassword), true);
  config.food.directory = std::string(kDemoFoodDir);
  config.people.directory = std::string(kDemoPeopleDir);
  return config;
}

int runDemo(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const int year = args.value("year") ? yearValue(*args.value("year"), "--year") : env.today.year;
  const Existing existing = args.has("force") ? Existing::Replace : Existing::Refuse;
  const Configuration config = demoConfiguration();

  NewInstallation made(args.positionals()[0], env.settings, env.err, config, existing);
  const Installation& installation = made.installation();
  const std::filesystem::path& configPath = made.configPath();

  // Every file is planned and checked before the first is written; then
  // all are written or none.
  std::vector<PlannedWrite> files;
  formats::RecordFile people = emptyPersonnelImage();
  long record = 1;
  const nutrition::FoodCatalogue starters = shippedStarterFoods(env.settings);
  const formats::activities::ActivityTable activities = shippedActivities(env.settings);
  for (const DemoPerson& person : demoPersons()) {
    ++record;
    people.put(static_cast<std::size_t>(record),
               personnel::PersonRecord{std::string(person.name2), std::string(person.name1),
                                       formats::storedPasswordForm(person.password),
                                       std::string(person.dataFile)}
                   .encode());
    const DemoDiary diary = demoDiary(person, year, starters, activities);
    files.push_back({installation.placeForWriting(journalDosPath(config, person.dataFile)),
                     formats::journal::encodeJournal(diary.journal)});
    files.push_back({installation.placeForWriting(dataFileDosPath(config, person.dataFile)),
                     demoPersonData(person, year, diary.records).bytes()});
  }
  people.put(
      1,
      personnel::HeaderRecord{std::to_string(record), std::string(formats::kVersionText)}.encode());
  files.push_back({installation.placeForWriting(personnelDosPath(config)), people.bytes()});
  const ShippedFiles shipped = planShippedFiles(installation, config, env.settings, env.err, files);
  files.push_back({configPath, config.encode()});
  for (const auto& file : files) requireWritable(file.target, existing);

  writeHostFiles(files, {}, existing, env.writeFaults);
  made.keep();
  if (!shipped.activityTable.bytes) reportActivityTable(shipped.activityTable, env.out);
  for (const auto& file : files) env.out << "wrote " << file.target.string() << '\n';
  env.out << "demo installation for " << year << ": start numo in "
          << installation.directory().string()
          << " (ALEX's password is DEMO, KIM has none, the master password is MASTER)\n";
  return kExitOk;
}

}  // namespace

const Command& demoCommand() {
  static const Command command{"demo",
                               "write a demo installation with a year of diary days",
                               kHelp,
                               {{"year"}, {"force"}},
                               runDemo};
  return command;
}

}  // namespace tools
