// nm2-data export: a person's day records (or requirements) as CSV on the
// standard output, in the form that import reads.
#include <algorithm>

#include "formats/person_data_file.hpp"
#include "tools/commands.hpp"
#include "tools/field_values.hpp"
#include "tools/item_csv.hpp"
#include "tools/person_access.hpp"
#include "tools/range_summary.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;

constexpr std::string_view kHelp =
    R"(usage: nm2-data export DIR PERSON [--from D] [--to D] [--year YYYY]
       nm2-data export DIR PERSON --summary [--from D] [--to D] [--year YYYY]
       nm2-data export DIR PERSON --requirements
Writes the day records of PERSON (as for import) to the standard output as
CSV, with the header of 'nm2-data import --help': the key column and the 24
item columns in field order. Days whose 24 items are all zero are left out,
so an empty day does not come back as a day of zeros; everything else
imports again unchanged. When password protection is on, the person's
password (or the master password) is asked for on the terminal or read as
one line of the standard input.

options:
  --from D, --to D   the first and last day: a day number 1-366 or a date
                     YYYY-MM-DD (its day of the year). Default: the whole file.
  --year YYYY        write a date column with the days as dates of YYYY; a
                     date given to --from or --to sets the year as well.
                     Without a year the key column is the day number.
  --summary          write the daily averages of the range instead, one row
                     per item of NM2-ANL's range report, in its order:
                     item, days (the days that hold entries), average (over
                     those days, to one decimal), range_average (over every
                     day of the range, as NM2-ANL's item 6 shows it: days
                     without entries count as zero), manual and rda (the
                     requirements beside the item in the report).
  --requirements     write the manual and rda requirement rows instead, in
                     the form that 'nm2-data requirements' reads.

exit status: 0 written, 1 an error, 2 a wrong command line.
)";

struct DayBound {
  int day = 0;
  std::optional<int> year;
};

DayBound dayBoundValue(std::string_view text, std::string_view optionName) {
  if (const auto date = parseIsoDate(text)) return {dayNumberOf(*date), date->year};
  const auto number = parseWholeNumber(text);
  if (!number || *number < 1 || *number > kLastDayNumber) {
    throw UsageError(std::string(optionName) + " " + inQuotes(text) +
                     ": give a day number 1-366 or a date YYYY-MM-DD");
  }
  return {static_cast<int>(*number), std::nullopt};
}

// The year of the dates, from --year and the dates of --from and --to,
// which must agree.
std::optional<int> exportYear(const Arguments& args, const DayBound& from, const DayBound& to) {
  std::optional<int> year;
  if (const auto text = args.value("year")) year = yearValue(*text, "--year");
  for (const auto& bound : {from.year, to.year}) {
    if (!bound) continue;
    if (year && *year != *bound) {
      throw UsageError("the dates of --from, --to and --year lie in different years");
    }
    year = bound;
  }
  return year;
}

ItemValues itemsOf(const formats::RecordFile& image, int n) {
  const auto record = person_data::FieldRecord::decode(image.record(static_cast<std::size_t>(n)));
  ItemValues values{};
  for (int field = 1; field <= kItemCount; ++field) values[field] = record.field[field];
  return values;
}

bool anyValue(const ItemValues& values) {
  return std::any_of(values.begin() + 1, values.end(), [](std::int16_t v) { return v != 0; });
}

void exportRequirements(const PersonAccess& access, std::ostream& out) {
  out << requirementCsvHeader();
  out << itemCsvRow("manual", itemsOf(access.data.image, person_data::kManualRecord));
  out << itemCsvRow("rda", itemsOf(access.data.image, person_data::kRdaRecord));
}

int runExport(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "PERSON"});
  const bool requirements = args.has("requirements");
  if (requirements && (args.value("from") || args.value("to") || args.value("year"))) {
    throw UsageError("--requirements takes no --from, --to or --year");
  }
  if (requirements && args.has("summary")) {
    throw UsageError("give either --requirements or --summary");
  }
  const DayBound from =
      args.value("from") ? dayBoundValue(*args.value("from"), "--from") : DayBound{1, std::nullopt};
  DayBound to = args.value("to") ? dayBoundValue(*args.value("to"), "--to")
                                 : DayBound{kLastDayNumber, std::nullopt};
  const std::optional<int> year = exportYear(args, from, to);
  if (year && to.day > daysInYear(*year)) {
    if (args.value("to")) throw UsageError("--to: " + std::to_string(*year) + " has 365 days");
    to.day = daysInYear(*year);
  }
  if (from.day > to.day) throw UsageError("--from lies after --to");

  const PersonAccess access(args.positionals()[0], args.positionals()[1], env);
  if (requirements) {
    exportRequirements(access, env.out);
    return kExitOk;
  }
  if (args.has("summary")) {
    env.out << rangeSummaryCsv(access.data.image, from.day, to.day);
    return kExitOk;
  }
  env.out << itemCsvHeader(year ? "date" : "day");
  for (int day = from.day; day <= to.day; ++day) {
    const ItemValues values = itemsOf(access.data.image, day);
    if (!anyValue(values)) continue;
    const std::string key = year ? isoText(dateOfDayNumber(*year, day)) : std::to_string(day);
    env.out << itemCsvRow(key, values);
  }
  if (year && to.day < kLastDayNumber && !args.value("to") &&
      anyValue(itemsOf(access.data.image, kLastDayNumber))) {
    env.err << "note: day 366 holds values, but " << *year
            << " has 365 days: left out (export without --year writes it)\n";
  }
  return kExitOk;
}

}  // namespace

const Command& exportCommand() {
  static const Command command{"export",
                               "write a person's day records as CSV",
                               kHelp,
                               {{"from", "to", "year"}, {"requirements", "summary"}},
                               runExport};
  return command;
}

}  // namespace tools
