// nm2-data journal export: a person's diary journal as CSV on the standard
// output, one row for each share of a day.
#include "formats/person_data_file.hpp"
#include "tools/commands.hpp"
#include "tools/field_values.hpp"
#include "tools/journal_export.hpp"
#include "tools/journal_files.hpp"
#include "tools/person_access.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

namespace person_data = formats::person_data;

constexpr std::string_view kHelp = R"(usage: nm2-data journal export DIR PERSON [--year YYYY]
Writes the diary journal of PERSON (the data file name, or the person's
record number; the password as for import) to the standard output as CSV:
  date,kind,name,amount,unit,cal_need,cal_used,weight,cal_eaten,...,vit_d
one row for each entry of a day, in the order they were made:
  food      a food or recipe: amount in servings or g, its share of
            cal_eaten and the nutrients
  activity  minutes: its calories in cal_used (resting calories / 24 x MET
            x hours)
  rest      the minutes no activity covers, at the MET of quiet sitting,
            in cal_used; and the day's calorie needs in cal_need
  weight    the day's weight ("as recorded": the one its record holds)
  totals    entered totals: a day's record values as entered before the
            diary kept it; a day with a record but no journal entries is
            one such row
The item cells hold each row's share unrounded (to the thousandth); cells
a row adds nothing to are empty. A day's rows summed column by column and
rounded to whole numbers, halves to even, give the day's record. The
method is in docs/diary-method.md.

A damaged journal is named and nothing is written.

options:
  --year YYYY   the year of the days, for a data file and journal that do
                not record it yet (files from before the year was kept)

exit status: 0 written, 1 an error, 2 a wrong command line.
)";

// The year of the days: the journal's, the data file's, or --year; all
// that are known must agree.
int exportYear(const PersonJournal& kept, const PersonAccess& access, const Arguments& args) {
  const auto version = person_data::VersionRecord::decode(
      access.data.image.record(static_cast<std::size_t>(person_data::kVersionRecord)));
  std::optional<int> year = version.year();
  if (kept.journal.year) {
    if (year && *year != *kept.journal.year) {
      throw DataError("the journal " + kept.dosPath + " is of " +
                      std::to_string(*kept.journal.year) + " but the data file " +
                      access.dataDosPath() + " of " + std::to_string(*year));
    }
    year = kept.journal.year;
  }
  if (const auto given = args.value("year")) {
    const int value = yearValue(*given, "--year");
    if (year && *year != value) {
      throw UsageError("--year " + std::to_string(value) + ": the days are of " +
                       std::to_string(*year));
    }
    year = value;
  }
  if (!year) {
    throw UsageError("the data file " + access.dataDosPath() +
                     " does not record its year: give it with --year");
  }
  return *year;
}

int runJournalExport(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "PERSON"});
  const PersonAccess access(args.positionals()[0], args.positionals()[1], env);
  const PersonJournal kept = readJournal(access.installation, access.config, access.person);
  const int year = exportYear(kept, access, args);
  env.out << journalCsv(kept.journal, access.data.image, year,
                        access.config.person.settings().weight);
  return kExitOk;
}

}  // namespace

const Command& journalExportCommand() {
  static const Command command{"journal export",
                               "write a person's diary journal as CSV, entry by entry",
                               kHelp,
                               {{"year"}, {}},
                               runJournalExport};
  return command;
}

}  // namespace tools
