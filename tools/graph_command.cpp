// nm2-data graph: the analysis program's graph page of one item, as a PNG.
#include "tools/graph_command.hpp"

#include <array>
#include <optional>

#include "analysis/graph_geometry.hpp"
#include "analysis/graph_page.hpp"
#include "analysis/graph_run.hpp"
#include "analysis/graph_scale.hpp"
#include "analysis/nm2_anl.hpp"
#include "analysis/screen_resolution.hpp"
#include "common/calendar.hpp"
#include "common/common_module.hpp"
#include "formats/person_data_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tools/commands.hpp"
#include "tools/dates.hpp"
#include "tools/field_values.hpp"
#include "tools/host_files.hpp"
#include "tools/items.hpp"
#include "tools/page_image.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;

constexpr std::string_view kHelp =
    R"(usage: nm2-data graph DIR PERSON --item K --from D --to D [--year YYYY]
                      [--mark D] [--medium] [--raw] [--force] -o FILE.png
Draws the graph page of item K for PERSON exactly as NM2-ANL's menu item 4
draws it once the range D to D has been set with menu item 2: the range
widened to whole months, the day values as a line with a marker at every
day, the scale with its margins, the RDA and REC reference lines, the
dotted weekly lines of ranges up to 180 days and the person's name. The
page is written as a PNG image of the graphics screen in two colours, or
four with --medium, 640 x 400: the CGA's pixels are twice as high as wide
(and twice as wide again in the 320 x 200 of --medium), so each is drawn
as two (or four) to keep the page's proportions. --raw writes the screen's
own 640 x 200 or 320 x 200. PERSON and the password are as for import.

options:
  --item K          1-24 or the item's column name ('nm2-data import --help'):
                    1 calories eaten minus calories used, 2 calories used,
                    3 weight (against the ideal weights), 4 calories eaten,
                    5-24 the nutrients (against their requirements)
  --from D, --to D  the first and the last day of the range: a date
                    YYYY-MM-DD, or a day number 1-366 with --year; one year
  --year YYYY       the year of the days (1901-2099): it sets the length of
                    February and where the weekly lines fall
  --mark D          the day whose point carries a small box, as the day last
                    shown by the one-day report does (default: none)
  --medium          the medium-resolution page (menu item 7)
  --raw             the pixels of the graphics screen, unscaled
  -o, --output FILE.png
                    the image to write; an existing file is replaced only
                    with --force, a symbolic link never
  --force           replace an existing FILE.png

exit status: 0 written, 1 an error (nothing written), 2 a wrong command line.
)";

// The years in which the programs' calendar arithmetic (every fourth year
// a leap year) agrees with the calendar.
constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2099;

// A day given on the command line: its day number, and its year when it
// was given as a date.
struct DayOption {
  int day = 0;
  std::optional<int> year;
};

DayOption dayOption(std::string_view text, std::string_view optionName) {
  if (const auto date = parseIsoDate(text)) return {dayNumberOf(*date), date->year};
  const auto number = parseWholeNumber(text);
  if (!number || *number < 1 || *number > kLastDayNumber) {
    throw UsageError(std::string(optionName) + " " + inQuotes(text) +
                     ": give a date YYYY-MM-DD or a day number 1-366");
  }
  return {static_cast<int>(*number), std::nullopt};
}

int itemValue(std::string_view text) {
  if (const auto field = itemFieldOfName(text)) return *field;
  const auto number = parseWholeNumber(text);
  if (!number || *number < 1 || *number > kItemCount) {
    throw UsageError("--item " + inQuotes(text) + ": give an item number 1-24 or a column name");
  }
  return static_cast<int>(*number);
}

std::string required(const Arguments& args, std::string_view name, std::string_view shown) {
  const auto value = args.value(name);
  if (!value) throw UsageError(std::string(shown) + " is missing");
  return *value;
}

// The request of the command line: every day in the one year that --year
// and the dates name.
GraphRequest graphRequest(const Arguments& args) {
  GraphRequest request;
  request.item = itemValue(required(args, "item", "--item K"));
  const DayOption from = dayOption(required(args, "from", "--from D"), "--from");
  const DayOption to = dayOption(required(args, "to", "--to D"), "--to");
  // Day 0: no day carries the box.
  const DayOption mark =
      args.value("mark") ? dayOption(*args.value("mark"), "--mark") : DayOption{};

  std::optional<int> year;
  if (const auto text = args.value("year")) year = yearValue(*text, "--year");
  for (const auto& given : {from.year, to.year, mark.year}) {
    if (!given) continue;
    if (year && *year != *given) {
      throw UsageError("the days lie in different years: a data file holds one year");
    }
    year = given;
  }
  if (!year) throw UsageError("day numbers need --year YYYY");
  if (*year < kFirstYear || *year > kLastYear) {
    throw UsageError("the programs' calendar covers the years 1901-2099");
  }
  for (const auto& [day, name] :
       {std::pair{from.day, "--from"}, std::pair{to.day, "--to"}, std::pair{mark.day, "--mark"}}) {
    if (day > daysInYear(*year)) {
      throw UsageError(std::string(name) + ": " + std::to_string(*year) + " has 365 days");
    }
  }
  if (from.day > to.day) throw UsageError("--from lies after --to");

  request.year = *year;
  request.startDay = from.day;
  request.stopDay = to.day;
  request.markDay = mark.day;
  request.medium = args.has("medium");
  request.raw = args.has("raw");
  return request;
}

// The date text the date entry leaves for a day of the year.
std::string dateTextOf(int year, int day) {
  const CivilDate date = dateOfDayNumber(year, day);
  return common::dateText({date.month, date.day, date.year});
}

person_data::FieldRecord recordOf(const PersonAccess& access, int n) {
  return person_data::FieldRecord::decode(access.data.image.record(static_cast<std::size_t>(n)));
}

// The analysis program's values as they stand after start-up, the person
// taken, the range entered and the resolution chosen.
void takeRequest(analysis::Nm2Anl& anl, const PersonAccess& access, const GraphRequest& request) {
  anl.itemCount = kItemCount;
  anl.fillItemTables();
  anl.personnel.personName1 = formats::trimRight(access.person.name1);
  anl.personnel.personName2 = formats::trimRight(access.person.name2);
  const auto manual = recordOf(access, person_data::kManualRecord);
  const auto rda = recordOf(access, person_data::kRdaRecord);
  for (std::size_t k = 1; k <= kItemCount; ++k) {
    anl.manualValues[k] = manual.field[k];
    anl.rdaValues[k] = rda.field[k];
  }
  anl.startDay = request.startDay;
  anl.stopDay = request.stopDay;
  anl.startDateText = dateTextOf(request.year, request.startDay);
  anl.stopDateText = dateTextOf(request.year, request.stopDay);
  anl.startFirstSunday = common::firstSundayOf(request.year);
  anl.lastOneDay = request.markDay;
  anl.graphWidth = analysis::kHighResolutionWidth_px;
  anl.graphHeight = analysis::kGraphHeight_px;
  anl.screenResolution = analysis::kHighResolution;
  if (request.medium) anl.toggleResolution();
}

int runGraph(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "PERSON"});
  const GraphRequest request = graphRequest(args);
  const std::filesystem::path output = required(args, "output", "-o FILE.png");
  const Existing existing = args.has("force") ? Existing::Replace : Existing::Refuse;
  // Refused before the password is asked for.
  if (existing == Existing::Refuse) requireAbsent(output);

  const PersonAccess access(args.positionals()[0], args.positionals()[1], env);
  const GraphImage image = drawGraphImage(access, request);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.png.data());
  writeHostFile(output, {bytes, image.png.size()}, existing);

  env.out << "wrote " << output.string() << ": " << image.title << ", "
          << isoText(dateOfDayNumber(request.year, image.range.firstGraphDay)) << " to "
          << isoText(dateOfDayNumber(request.year, image.range.lastGraphDay)) << ", "
          << image.width_px << " x " << image.height_px << '\n';
  if (request.markDay != 0 &&
      (request.markDay < image.range.firstGraphDay || request.markDay > image.range.lastGraphDay)) {
    env.err << "note: --mark lies outside the months graphed: no box is drawn\n";
  }
  return kExitOk;
}

}  // namespace

GraphImage drawGraphImage(const PersonAccess& access, const GraphRequest& request) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(access.installation.directory()));
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  common.loadCalendarTables();
  analysis::Nm2Anl anl(common);
  takeRequest(anl, access, request);

  analysis::GraphRunInputs in = anl.graphRunInputs();
  // The days come from the data file as the tool read it.
  in.readDayRecord = [&access](int day) { return recordOf(access, day); };

  pc.screenMode(in.screenResolution);
  pc.cls();
  const analysis::PageGeometry geometry = analysis::pageGeometry(in.graphWidth, in.graphHeight);
  const analysis::GraphRange range = analysis::widenToWholeMonths(in.startDay, in.stopDay, in.year);
  std::array<float, analysis::kSeriesSize> series{};
  const analysis::GraphPage page =
      analysis::graphItemPage(in, request.item, geometry, range, series, common.monthName);
  analysis::drawGraphPage(pc, page);

  const PageImage image = pageImage(pc.graphicsScreen(), request.raw);
  return {image.png, std::string(page.title), range, image.width_px, image.height_px};
}

const Command& graphCommand() {
  static const Command command{"graph",
                               "draw a graph page of a person's days as a PNG image",
                               kHelp,
                               {{"item", "from", "to", "year", "mark", "output"},
                                {"medium", "raw", "force"},
                                {{'o', "output"}}},
                               runGraph};
  return command;
}

}  // namespace tools
