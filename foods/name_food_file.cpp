// Item 7: a food file named (a new one, or a new title), or removed: the
// file goes into the archive, after the person has said yes twice.
#include "common/food_files.hpp"
#include "common/food_picking.hpp"
#include "common/letter_choices.hpp"
#include "common/text_colours.hpp"
#include "foods/food_edits.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace colour = common::colour;
namespace food = formats::food;

constexpr int kHeadingRow = 4;
constexpr int kChoiceRow = 6;
constexpr int kNoteRow = 8;
constexpr int kFirstWarningRow = 10;
constexpr int kSecondWarningRow = 12;
constexpr std::size_t kLineWidth = 79;

// A warning in the family's blinking light cyan, then the Y/N answer.
bool warnAndAsk(common::CommonModule& module, int row, const std::string& question) {
  platform::Pc& pc = module.pc;
  pc.locate(row, 1);
  pc.color(colour::kLightCyan + colour::kBlink, colour::kBlack);
  pc.print((question + " (Y/N) ").substr(0, kLineWidth));
  pc.color(colour::kWhite, colour::kBlack);
  module.waitForYesNo();
  return module.yesNoAnswer == "Y";
}

std::string foodsText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " food" : " foods");
}

}  // namespace

void Nm2Fod::nameOrRemoveFoodFile() {
  const int fileNumber = common::pickFoodFile(common, catalogue, "Name or remove which food file?",
                                              common::FileChoice::AnyNumber);
  if (fileNumber == 0) return;
  const std::string fileName = food::fileName(fileNumber);
  if (common::foodFileNumberFree(catalogue, fileNumber)) {
    const auto title = askFileTitle(fileName + " is a new food file", "");
    if (!title) return;
    writeChange(titleEdit(fileNumber, FileTitled::New, *title), fileName + " is made: " + *title);
    return;
  }

  pc.cls();
  pc.locate(kHeadingRow, 1);
  const nutrition::FoodFile* file = catalogue.file(fileNumber);
  if (file == nullptr) {
    // A file that cannot be read is never written; it can only go.
    pc.print(common::skippedFileText(*common::skippedFoodFile(catalogue, fileNumber))
                 .substr(0, kLineWidth));
    common::drawLetterChoices(pc, kChoiceRow, {{'R', "remove it (it is kept in the archive)"}});
    common.showStatus("Remove it?  ESC leaves");
    if (common::waitForLetter(common, "R") == 'R') removeFoodFile(fileNumber);
    return;
  }

  pc.print((fileName + "  " + file->title + "  (" + foodsText(file->foods.size()) + ")")
               .substr(0, kLineWidth));
  common::drawLetterChoices(
      pc, kChoiceRow,
      {{'T', "give it a new title"}, {'R', "remove it (it is kept in the archive)"}});
  common.showStatus("New Title or Remove?  ESC leaves");
  const char letter = common::waitForLetter(common, "TR");
  if (letter == 'T') {
    const std::string current = file->title;
    const auto title = askFileTitle("A new title for " + fileName, current);
    if (!title || *title == current) return;
    writeChange(titleEdit(fileNumber, FileTitled::Again, *title),
                fileName + " is now titled " + *title);
  } else if (letter == 'R') {
    removeFoodFile(fileNumber);
  }
}

void Nm2Fod::removeFoodFile(int fileNumber) {
  const std::string fileName = food::fileName(fileNumber);
  const nutrition::FoodFile* file = catalogue.file(fileNumber);
  pc.cls();
  pc.locate(kHeadingRow, 1);
  if (file != nullptr) {
    pc.print((fileName + "  " + file->title).substr(0, kLineWidth));
    // Recipes in other files that use its foods keep the values they have.
    const std::size_t users = recipeUsesFromOtherFiles(catalogue, fileNumber);
    if (users > 0) {
      pc.locate(kNoteRow, 1);
      pc.print("Recipes in other files use its foods " + std::to_string(users) +
               (users == 1 ? " time" : " times") + "; they keep their values");
    }
  } else {
    pc.print(fileName + ", which cannot be read");
  }
  const std::string what =
      file != nullptr ? fileName + " with its " + foodsText(file->foods.size()) : fileName;
  if (!warnAndAsk(common, kFirstWarningRow, "Remove " + what + "?") ||
      !warnAndAsk(common, kSecondWarningRow,
                  "Are you sure? It goes into " + foodArchiveDirectory(common))) {
    lastMessage = "Nothing was removed";
    return;
  }
  const ChangeOutcome outcome = archiveFoodFile(common, catalogue, fileNumber);
  lastMessage = outcome.message.substr(0, kLineWidth);
}

}  // namespace foods
