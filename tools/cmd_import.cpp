// nm2-data import and nm2-data requirements: day records and requirement
// records from CSV into a person's data file.
#include <fstream>
#include <iterator>

#include "formats/person_data_file.hpp"
#include "tools/commands.hpp"
#include "tools/dates.hpp"
#include "tools/host_files.hpp"
#include "tools/import_options.hpp"
#include "tools/item_csv.hpp"
#include "tools/journal_files.hpp"
#include "tools/person_access.hpp"
#include "tools/problems.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;

constexpr std::string_view kImportHelp =
    R"(usage: nm2-data import DIR PERSON FILE.csv [--round] [--ignore-unknown]
                     [--map NAME=ITEM]... [--add-rows] [--force]
Reads day records from FILE.csv into the data file of PERSON (the data file
name, in any case, or else the person's record number in the personnel file,
2 for the first person). When password protection is on, the person's
password (or the master password) is asked for.

A data file holds one year, which it names. Dates of another year are
refused (a new year is started with NUMO's Utilities, item 1); a data file
that names no year yet takes the year of the dates.

FILE.csv has a header line naming its columns, in any order:
  date          the day as YYYY-MM-DD or MM/DD/YYYY (all dates of one year,
                1901-2099; the record is the day of that year), or
  day           the day number 1-366 in the data file's year (1 is
                1 January, 60 is 29 February in a leap year and 1 March
                otherwise), or a date
and any of these item columns (whole numbers from -32768 to 32767):
)";

constexpr std::string_view kImportHelpEnd = R"help(
The daily-summary exports of other trackers are read too: headers such as
"Energy (kcal)", "Protein (g)", "Carbs (g)", "Vitamin D (ug)" or
"Weight (kg)" are recognised (the README lists the forms tried), and a
value in another unit than the item's is converted: kJ to kcal, g, mg and
ug among themselves, ug of vitamin D to IU (40 IU each), ug of vitamin A to
IU (as retinol, 3.33 IU each), kg to lb or lb to kg as the installation
keeps weights. Vitamins and minerals without a unit in the header are
refused, because some trackers give percent of a daily value there; the
names above are taken in the items' units (calcium, phosphorus, iron and
magnesium only in lower case, as written here).

options:
  --round           decimals are rounded to whole numbers, halves to the even
                    neighbour (2.5 gives 2, 3.5 gives 4); without it a
                    decimal such as 12.5 is refused (85.0 is whole). Values
                    converted from another unit are always rounded. The tool
                    says how many values were rounded.
  --ignore-unknown  columns that are no item (and items in a unit that cannot
                    be converted) are skipped, and named once, instead of
                    refused
  --map NAME=ITEM   the column headed NAME (any case) holds ITEM, one of the
                    column names above; ITEM none skips the column. May be
                    given more than once.
  --add-rows        rows of the same day are added up, for exports with a row
                    per meal or per food (else a day given twice is refused)
  --force           replace days that already hold values

A row gives the whole day: item columns left out, and empty cells, are 0.
Blank lines are skipped; cells may stand in double quotes.

Everything is checked first: unknown or repeated columns, bad dates and day
numbers, days given twice, values that are not numbers or do not fit 16
bits are reported with their line and column, and then nothing is written.
A day that already holds values is replaced only with --force; a day that
the diary keeps in the person's journal (PERSON.JRN) is never replaced,
since its record is computed from the journal's entries. A damaged journal
is named and nothing is imported.

exit status: 0 imported, 1 an error (nothing written), 2 a wrong command line.
)help";

constexpr std::string_view kRequirementsHelp =
    R"(usage: nm2-data requirements DIR PERSON FILE.csv [--round] [--ignore-unknown]
                           [--map NAME=ITEM]... [--force]
Sets the person's daily requirements from FILE.csv: a header naming a kind
column and any of the item columns of 'nm2-data import --help', then a row
of kind "manual" (the requirements entered by hand) and/or a row of kind
"rda" (the recommended daily allowances). The first four slots of the
requirement records are named for what they hold:
  cal_need      estimated calorie needs
  rmr           RMR calories
  weight        current weight
  ideal_weight  ideal weight
(the names cal_used and cal_eaten, which earlier exports wrote for the
second and the fourth slot, are read as well). Item columns left out, and
empty cells, are 0. --round, --ignore-unknown and --map are as for import.
Errors name their line and column, and then nothing is written.
Requirements that are already set are replaced only with --force. PERSON
and the password are as for import.

exit status: 0 set, 1 an error (nothing written), 2 a wrong command line.
)";

std::string importHelp() {
  std::string help(kImportHelp);
  for (const auto& item : kItemColumns) {
    std::string name(item.name);
    name.resize(14, ' ');
    help += "  " + name + std::string(item.dayMeaning) + "\n";
  }
  help += "The calorie balance graph is cal_eaten minus cal_used.\n";
  return help + std::string(kImportHelpEnd);
}

std::string readCsvFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool holdsValues(const person_data::FieldRecord& record) {
  for (int field = 1; field <= kItemCount; ++field) {
    if (record.field[field] != 0) return true;
  }
  return false;
}

// Puts the items into record n, keeping its fields beyond the items; false
// when the record already holds values and they may not be replaced.
bool putItems(formats::RecordFile& image, int n, const ItemValues& values, bool replace) {
  auto record = person_data::FieldRecord::decode(image.record(static_cast<std::size_t>(n)));
  if (holdsValues(record) && !replace) return false;
  for (int field = 1; field <= kItemCount; ++field) record.field[field] = values[field];
  image.put(static_cast<std::size_t>(n), record.encode());
  return true;
}

// The import's options; the unit of the weights comes from the
// installation's configuration, read before anything else is.
CsvImportOptions optionsFor(const Arguments& args, ItemNames names, ToolEnvironment& env) {
  const Installation installation(args.positionals()[0], env.settings);
  const Configuration config = readConfiguration(installation);
  return importOptions(args, names, config.person.settings().weight);
}

int runImport(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "PERSON", "FILE.csv"});
  const CsvImportOptions options = optionsFor(args, ItemNames::Days, env);
  const std::string& csvPath = args.positionals()[2];
  const DayImport import = readDayCsv(readCsvFile(csvPath), csvPath, options);
  PersonAccess access(args.positionals()[0], args.positionals()[1], env);
  access.lockForChange(env.err);
  claimDataYear(access.data.image, access.dataDosPath(), import.year);
  // Days given by number go into the file's year, when it has one.
  const std::optional<int> fileYear = access.data.version().year();
  const PersonJournal kept = readJournal(access.installation, access.config, access.person);

  ProblemList problems(csvPath);
  for (const DayEntry& entry : import.days) {
    if (!import.year && fileYear && entry.day > daysInYear(*fileYear)) {
      problems.atLine(entry.line, "day " + std::to_string(entry.day) + " does not exist in " +
                                      std::to_string(*fileYear) + ", the year of " +
                                      access.dataDosPath());
      continue;
    }
    if (formats::journal::findDay(kept.journal, entry.day) != nullptr) {
      problems.atLine(entry.line, "day " + std::to_string(entry.day) + " is kept in the diary (" +
                                      kept.dosPath + "): change it there");
      continue;
    }
    if (!putItems(access.data.image, entry.day, entry.values, args.has("force"))) {
      problems.atLine(entry.line, "day " + std::to_string(entry.day) +
                                      " already holds values (--force replaces them)");
    }
  }
  problems.raiseIfAny();
  if (!import.days.empty()) access.writeData(env.writeFaults);
  reportSkippedColumns(import.notes, env.err);
  env.out << "imported " << import.days.size() << " days into " << access.dataDosPath()
          << roundingNote(import.notes) << '\n';
  return kExitOk;
}

int runRequirements(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "PERSON", "FILE.csv"});
  const CsvImportOptions options = optionsFor(args, ItemNames::Requirements, env);
  const std::string& csvPath = args.positionals()[2];
  const RequirementImport import = readRequirementCsv(readCsvFile(csvPath), csvPath, options);
  PersonAccess access(args.positionals()[0], args.positionals()[1], env);
  access.lockForChange(env.err);
  // Requirements belong to no year, but nothing goes into a damaged file.
  claimDataYear(access.data.image, access.dataDosPath(), std::nullopt);

  ProblemList problems(csvPath);
  const auto put = [&](const std::optional<RequirementEntry>& entry, int n, std::string_view kind) {
    if (entry && !putItems(access.data.image, n, entry->values, args.has("force"))) {
      problems.atLine(entry->line, "the " + std::string(kind) +
                                       " requirements are already set (--force replaces them)");
    }
  };
  put(import.manual, person_data::kManualRecord, "manual");
  put(import.rda, person_data::kRdaRecord, "rda");
  problems.raiseIfAny();
  if (import.manual || import.rda) access.writeData(env.writeFaults);
  reportSkippedColumns(import.notes, env.err);
  env.out << "set" << (import.manual ? " the manual" : "")
          << (import.manual && import.rda ? " and" : "") << (import.rda ? " the rda" : "")
          << (import.manual || import.rda ? " requirements" : " nothing") << " in "
          << access.dataDosPath() << roundingNote(import.notes) << '\n';
  return kExitOk;
}

}  // namespace

const Command& importCommand() {
  static const std::string help = importHelp();
  static const Command command{
      "import",
      "read day records from CSV, or a tracker's export, into a person's file",
      help,
      {{"map"}, {"force", "round", "ignore-unknown", "add-rows"}},
      runImport};
  return command;
}

const Command& requirementsCommand() {
  static const Command command{"requirements",
                               "set a person's manual and RDA requirements from CSV",
                               kRequirementsHelp,
                               {{"map"}, {"force", "round", "ignore-unknown"}},
                               runRequirements};
  return command;
}

}  // namespace tools
