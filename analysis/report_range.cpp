// Menu item 6: the daily average of every item over the analysis range
// beside the person's Manual and RDA requirements, on the screen or on the
// printer. Every day record of the range is read once.
#include <algorithm>
#include <string>

#include "analysis/nm2_anl.hpp"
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
  report::rangeReport(common, reportInputs());
}

void report::rangeReport(common::CommonModule& common, const ReportInputs& in) {
  platform::Pc& pc = common.pc;
  const int dayCount = in.stopDay - in.startDay + 1;

  // Screen or printer; the question stays on row 1.
  pc.cls();
  pc.color(colour::kWhite, colour::kBlack);
  pc.print("Hardcopy of multi day output?");
  pc.color(colour::kGreen, colour::kBlack);
  pc.print(" <Y/N>");
  pc.color(colour::kWhite, colour::kBlack);
  const bool hardcopy = askHardcopy(common);
  platform::OutputChannel out = openReportChannel(pc, hardcopy);

  // On the screen whatever the output: what is read, and the expected
  // length of the dots to come.
  pc.locate(kPatienceRow, 1);
  pc.printLine("Please have patience.  I am reading and averaging");
  pc.print(platform::numberText(static_cast<float>(dayCount * in.itemCount)));
  pc.printLine(" different values");
  pc.locate(kProgressRow, 1);
  const int hyphens = progressHyphens(in.startDay, in.stopDay, in.screenResolution);
  pc.print(std::string(static_cast<std::size_t>(std::max(0, hyphens)), '-'));
  pc.locate(kProgressRow, 1);

  // One read per day.
  DayValues dayValues{};
  for (int day = in.startDay; day <= in.stopDay; ++day) {
    addDay(dayValues, in.readDayRecord(day));
    if (day % kDaysPerDot == 0) pc.print(".");
  }

  // The report starts on a cleared screen; the sums become averages.
  pc.cls();
  averageOver(dayValues, dayCount);

  // The header and the range section.
  writeReportHeader(common, out);
  out.printLine("Daily average of Calories and Vitamins");
  out.printLine();
  writePersonName(in, out);
  out.print(in.startDateText);
  out.print(" to");
  out.printLine(in.stopDateText);
  if (hardcopy) out.printLine();
  writeColumnHeadings(out, "Average");

  // The table and the report's end.
  writeReportTable(common, in, out, hardcopy, dayValues);
  endReport(common, out, hardcopy);
}

}  // namespace analysis
