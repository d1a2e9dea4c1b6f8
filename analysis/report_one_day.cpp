// Menu item 5: the values of one chosen day beside the person's Manual and
// RDA requirements, on the screen or on the printer.
#include <string>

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
  const common::EnteredDate shown = common.editDate(lastOneDay, "Date to Display");
  const int day = shown.dayNumber;
  lastOneDay = day;

  // Screen or printer.
  pc.cls();
  pc.color(colour::kWhite, colour::kBlack);
  pc.print("Hardcopy of one day output? ");
  pc.color(colour::kGreen, colour::kBlack);
  pc.printLine("? <Y/N>");
  pc.color(colour::kWhite, colour::kBlack);
  const bool hardcopy = report::askHardcopy(common);

  // The report's channel and the day's values.
  pc.cls();
  platform::OutputChannel out = report::openReportChannel(pc, hardcopy);
  const DayValues dayValues = dayValuesOf(readDayRecord(day));

  // The header and the one-day section.
  report::writeReportHeader(*this, out);
  out.printLine("Look at One Days Numerical Data of Vitamin and Calorie intake");
  report::writePersonName(*this, out);
  out.print(number(shown.date.day));
  out.print(common.monthName[shown.date.month]);
  out.printLine(number(shown.date.year));
  report::writeColumnHeadings(out, "Today");
  if (hardcopy) out.printLine();

  // The table and the report's end.
  report::writeReportTable(*this, out, hardcopy, dayValues);
  report::endReport(*this, out, hardcopy);
}

}  // namespace analysis
