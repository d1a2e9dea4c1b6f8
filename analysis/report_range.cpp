// Menu item 6: the daily average of every item over the analysis range
// beside the person's Manual and RDA requirements, on the screen or on the
// printer. Every day record of the range is read once.
#include <algorithm>
#include <string>

#include "analysis/report_parts.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"

namespace analysis {
namespace {
namespace colour = common::colour;
constexpr int kPatienceRow = 5;
constexpr int kProgressRow = 24;
// A dot on the progress line for every day number divisible by this.
constexpr int kDaysPerDot = 5;
}  // namespace

void Nm2Anl::rangeReport() {
  const int s = startDay;
  const int e = stopDay;
  const int n = e - s + 1;

  // Screen or printer; the question stays on row 1.
  pc.cls();
  pc.color(colour::kWhite, colour::kBlack);
  pc.print("Hardcopy of multi day output?");
  pc.color(colour::kGreen, colour::kBlack);
  pc.print(" <Y/N>");
  pc.color(colour::kWhite, colour::kBlack);
  const bool hardcopy = report::askHardcopy(common);
  platform::OutputChannel out = report::openReportChannel(pc, hardcopy);

  // On the screen whatever the output: what is read, and the expected
  // length of the dots to come.
  pc.locate(kPatienceRow, 1);
  pc.printLine("Please have patience.  I am reading and averaging");
  pc.print(platform::numberText(static_cast<float>(n * itemCount)));
  pc.printLine(" different values");
  pc.locate(kProgressRow, 1);
  pc.print(std::string(
      static_cast<std::size_t>(std::max(0, progressHyphens(s, e, screenResolution))), '-'));
  pc.locate(kProgressRow, 1);

  // One read per day.
  DayValues dayValues{};
  for (int d = s; d <= e; ++d) {
    addDay(dayValues, readDayRecord(d));
    if (d % kDaysPerDot == 0) pc.print(".");
  }

  // The report starts on a cleared screen; the sums become averages.
  pc.cls();
  averageOver(dayValues, n);

  // The header and the range section.
  report::writeReportHeader(*this, out);
  out.printLine("Daily average of Calories and Vitamins");
  out.printLine();
  report::writePersonName(*this, out);
  out.print(startDateText);
  out.print(" to");
  out.printLine(stopDateText);
  if (hardcopy) out.printLine();
  report::writeColumnHeadings(out, "Average");

  // The table and the report's end.
  report::writeReportTable(*this, out, hardcopy, dayValues);
  report::endReport(*this, out, hardcopy);
}

}  // namespace analysis
