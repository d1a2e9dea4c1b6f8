#include "sections/section_stand_in.hpp"

#include <string>

#include "common/common_module.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"

namespace sections {
namespace {

constexpr int kNormalForeground = common::colour::kWhite;
constexpr int kNormalBackground = common::colour::kBlack;
constexpr int kTitleBackground = common::colour::kBlue;
constexpr int kTitleRow = 2;
constexpr int kTextRow = 5;
constexpr double kTitleCentre = 36;
constexpr std::string_view kMenuProgram = "NUMO";
constexpr std::string_view kMenuProgramFile = "NUMO.EXE";

// The same place as on NUMO's loading screen.
int titleColumn(std::string_view title) {
  return static_cast<int>(kTitleCentre - static_cast<double>(platform::roundHalfEven(
                                             static_cast<double>(title.size()) / 2)));
}

[[noreturn]] void cannotFindMenu(platform::Pc& pc) {
  pc.printLine();
  pc.printLine("Cannot find NUMO, the Central Menu.  Aborting to System.");
  pc.end(1);
}

}  // namespace

void runStandIn(platform::Pc& pc, const StandIn& standIn) {
  common::CommonModule common(pc, common::ProgramKind::Analysis);

  pc.color(kNormalForeground, kNormalBackground);
  pc.cls();
  pc.locate(kTitleRow, titleColumn(standIn.title));
  pc.color(kNormalForeground, kTitleBackground);
  pc.printLine(standIn.title);
  pc.color(kNormalForeground, kNormalBackground);
  pc.locate(kTextRow, 1);
  for (std::string_view line : standIn.lines) pc.printLine(line);
  pc.printLine();
  pc.print("  Press any key to return to the central menu ");
  common.waitForKey();

  // Back to the central menu, by name, as every section returns.
  common.searchDir.clear();
  common.searchName = std::string(kMenuProgramFile);
  common.checkFileExists();
  if (common.locateResult != common::LocateResult::Opened) cannotFindMenu(pc);
  pc.run(kMenuProgram);
  cannotFindMenu(pc);
}

}  // namespace sections
