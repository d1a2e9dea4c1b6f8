// The start of both reports: the hardcopy answer, the output channel, the
// report header and the person's name line.
#include <string>

#include "analysis/report_parts.hpp"
#include "platform/number_form.hpp"

namespace analysis::report {
namespace {
constexpr std::string_view kPrinterDevice = "LPT1:";
constexpr std::string_view kScreenDevice = "SCRN:";
constexpr int kTitleColumn = 15;
constexpr int kDateColumn = 51;
}  // namespace

bool askHardcopy(common::CommonModule& common) {
  common.waitForYesNo();
  return common.yesNoAnswer == "Y";
}

platform::OutputChannel openReportChannel(platform::Pc& pc, bool hardcopy) {
  return pc.openOutput(hardcopy ? kPrinterDevice : kScreenDevice);
}

void writeReportHeader(common::CommonModule& common, platform::OutputChannel& out) {
  out.printLine();
  out.tab(kTitleColumn);
  out.printLine("NUMOLOG " + common.versionText);
  out.printLine();
  out.print("Print Out as of ");
  out.print(common.pc.time());
  out.print("   on ");
  out.printLine(common.pc.date());
  out.printLine();
}

void writePersonName(const ReportInputs& in, platform::OutputChannel& out) {
  out.print(in.personName1);
  out.print(" ");
  out.print(in.personName2);
  out.tab(kDateColumn);
}

}  // namespace analysis::report
