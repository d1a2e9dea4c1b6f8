// Starting the program of a section: the file check, the loading screen and
// the hand-off, which replaces NUMO.
#include <string>

#include "common/text_colours.hpp"
#include "menu/numo.hpp"
#include "platform/number_form.hpp"

namespace menu {
namespace {

using namespace common::colour;

constexpr int kLoadingRow = 5;
constexpr int kLoadingColumn = 25;
constexpr int kSectionTitleRow = 6;
constexpr double kTitleCentre = 36;

}  // namespace

int loadingTitleColumn(std::string_view title) {
  return static_cast<int>(kTitleCentre - static_cast<double>(platform::roundHalfEven(
                                             static_cast<double>(title.size()) / 2)));
}

void Numo::startSection(const Section& section) {
  // The title of the loading screen and the section's program file.
  sectionTitle = std::string(section.loadingTitle);
  programFile = std::string(section.baseName) + std::string(kProgramExtension);

  // A missing program file is a dialogue; giving up there leads back
  // to the menu, drawn afresh.
  common.searchDir.clear();
  common.searchName = programFile;
  common.checkFileExists();
  if (common.locateResult == common::LocateResult::FileMissing) return;

  // The loading screen stays until the section draws its own.
  pc.cls();
  pc.locate(kLoadingRow, kLoadingColumn);
  pc.color(kWhite, kRed);
  pc.printLine("Loading the program to");
  pc.color(kWhite, kBlack);
  pc.locate(kSectionTitleRow, loadingTitleColumn(sectionTitle));
  pc.color(kWhite, kBlue);
  pc.printLine(sectionTitle);
  pc.color(kWhite, kBlack);

  // The section replaces NUMO; this returns only when the start failed
  // and the user gave up in the file trap's dialogue.
  pc.run(section.baseName);

  // NUMO cannot go on without the program it was asked to start: say so
  // below what the dialogue left and end.
  pc.printLine();
  pc.printLine("Unable to start " + programFile + ".  NUMO ends here.");
  pc.end(1);
}

}  // namespace menu
