// Menu item 5: the values of one chosen day beside the person's Manual and
// RDA requirements, on the screen or on the printer.
#include <string>

#include "analysis/nm2_anl.hpp"
#include "analysis/report_parts.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"

namespace analysis {
namespace {
namespace colour = common::colour;

std::string number(int value) {
  return platform::numberText(static_cast<float>(value));
}
}  // namespace

void Nm2Anl::oneDayReport() {
  // The day to show, starting from the one shown last.
  pc.cls();
  const common::EnteredDate day = common.editDate(lastOneDay, "Date to Display");
  lastOneDay = day.dayNumber;
  report::oneDayReport(common, reportInputs(), day);
}

void report::oneDayReport(common::CommonModule& common, const ReportInputs& in,
                          const common::EnteredDate& day) {
  platform::Pc& pc = common.pc;

  // Screen or printer.
  pc.cls();
  pc.color(colour::kWhite, colour::kBlack);
  pc.print("Hardcopy of one day output? ");
  pc.color(colour::kGreen, colour::kBlack);
  pc.printLine("? <Y/N>");
  pc.color(colour::kWhite, colour::kBlack);
  const bool hardcopy = askHardcopy(common);

  // The report's channel and the day's values.
  pc.cls();
  platform::OutputChannel out = openReportChannel(pc, hardcopy);
  const DayValues dayValues = dayValuesOf(in.readDayRecord(day.dayNumber));

  // The header and the one-day section.
  writeReportHeader(common, out);
  out.printLine("Look at One Days Numerical Data of Vitamin and Calorie intake");
  writePersonName(in, out);
  out.print(number(day.date.day));
  out.print(common.monthName[day.date.month]);
  out.printLine(number(day.date.year));
  writeColumnHeadings(out, "Today");
  if (hardcopy) out.printLine();

  // The table and the report's end.
  writeReportTable(common, in, out, hardcopy, dayValues);
  endReport(common, out, hardcopy);
}

}  // namespace analysis
