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

void writeReportHeader(Nm2Anl& anl, platform::OutputChannel& out) {
  out.printLine();
  out.tab(kTitleColumn);
  out.printLine("NUMOLOG " + anl.common.versionText);
  out.printLine();
  out.print("Print Out as of ");
  out.print(anl.pc.time());
  out.print("   on ");
  out.printLine(anl.pc.date());
  out.printLine();
}

void writePersonName(const Nm2Anl& anl, platform::OutputChannel& out) {
  out.print(anl.personnel.personName1);
  out.print(" ");
  out.print(anl.personnel.personName2);
  out.tab(kDateColumn);
}

}  // namespace analysis::report
