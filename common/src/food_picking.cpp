// The food file list and a file's food list, both in the list picker, and
// the choice between a file and the search.
#include "common/food_picking.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "common/food_files.hpp"
#include "common/key_codes.hpp"
#include "common/letter_choices.hpp"
#include "common/text_colours.hpp"
#include "formats/food_file.hpp"

namespace common {
namespace {

namespace food = formats::food;

constexpr int kNumberRow = 5;
constexpr int kNumberFieldLength = 4;
constexpr int kHeadingRow = 4;
constexpr int kHelpColumn = 42;
constexpr int kHelpRow = 8;
// A line never reaches column 80, so nothing scrolls; the notes beside the
// picker's window end in column 79 as well.
constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kNoteWidth = kLineWidth - kHelpColumn + 1;
// The picker's window shows an entry's text from column 7 to column 39.
constexpr std::size_t kEntryWidth = 33;

constexpr std::string_view kNoFile = "(no file)";
constexpr std::array<std::string_view, 5> kPickerHelp{
    "Type the number and Enter, or",
    "move the highlight with the",
    "arrows and press Enter.",
    "PgUp and PgDn turn the pages.",
    "ESC leaves.",
};

std::string fitted(std::string_view text, std::size_t width = kEntryWidth) {
  return std::string(text.substr(0, width));
}

// "Dairy and Egg Products (37)", the title shortened to leave the count.
std::string fileEntry(const nutrition::FoodFile& file) {
  const std::string count = " (" + std::to_string(file.foods.size()) + ")";
  return fitted(file.title, kEntryWidth - count.size()) + count;
}

std::string fileEntry(const nutrition::FoodCatalogue& catalogue, int fileNumber) {
  if (const nutrition::FoodFile* file = catalogue.file(fileNumber)) return fileEntry(*file);
  for (const auto& skipped : catalogue.skipped()) {
    if (skipped.file == fileNumber) {
      return fitted(food::fileName(fileNumber) + " " + food::problemText(skipped.problem));
    }
  }
  return std::string(kNoFile);
}

// The frame of a picker screen, as the person selection draws it.
void drawPickerScreen(CommonModule& module, std::string_view heading,
                      std::span<const std::string> notes) {
  platform::Pc& pc = module.pc;
  trapOn(pc, KeyTrap::Up);
  trapOn(pc, KeyTrap::Down);
  colour::setColours(pc, {colour::kWhite, colour::kBlack});
  pc.cls();
  pc.locate(1, 1);
  pc.print("Press ");
  pc.color(colour::kRed, colour::kCyan);
  pc.print("ESC");
  pc.color(colour::kWhite, colour::kBlack);
  pc.print(" to Abort");
  pc.locate(kHeadingRow, 1);
  pc.print(fitted(heading, kLineWidth));
  pc.locate(kNumberRow, 1);
  pc.print("Number ");
  int row = kHelpRow;
  for (const std::string& note : notes) {
    pc.locate(row++, kHelpColumn);
    pc.print(fitted(note, kNoteWidth));
  }
  ++row;
  for (const std::string_view line : kPickerHelp) {
    pc.locate(row++, kHelpColumn);
    pc.print(line);
  }
}

// The list picker over `entries` until an entry is chosen (its number) or
// the person gives up (0), as the person selection runs it.
int pickEntry(CommonModule& module, const std::vector<std::string>& entries) {
  const int count = static_cast<int>(entries.size());
  for (;;) {
    module.fieldMaxLength = kNumberFieldLength;
    module.fieldStopWhenFull = 1;
    module.fieldNumberMode = 0;
    // The pending PgUp starts the picker on its first page.
    module.lastTrappedKey = TrappedKey::PgUp;
    double selection = 1;
    std::string typed;
    module.listPicker(OneBasedSpan<const std::string>(std::span(entries)), count, selection, typed);
    module.selectFileTrap();
    // F7 and F10 take the highlighted entry, which selection holds.
    module.lastTrappedKey = TrappedKey::None;
    if (key::isKey(typed, key::kEscape)) return 0;
    if (selection == 0) return 0;  // "A", or a number beyond the list
    // A negative number or a fraction: the list again.
    if (selection < 1 || selection > count || selection != std::floor(selection)) continue;
    return static_cast<int>(selection);
  }
}

// Why file `fileNumber` may not be chosen, or nothing.
std::string refusalOf(const nutrition::FoodCatalogue& catalogue, int fileNumber,
                      FileChoice choice) {
  if (choice == FileChoice::AnyNumber) return {};
  for (const auto& skipped : catalogue.skipped()) {
    if (skipped.file == fileNumber) return fitted(skippedFileText(skipped), kLineWidth);
  }
  if (choice == FileChoice::ReadableOrFree) return {};
  const nutrition::FoodFile* file = catalogue.file(fileNumber);
  if (file == nullptr) return "There is no food file " + food::fileName(fileNumber);
  if (file->foods.empty()) return food::fileName(fileNumber) + " holds no foods";
  return {};
}

}  // namespace

int pickFoodFile(CommonModule& module, const nutrition::FoodCatalogue& catalogue,
                 std::string_view heading, FileChoice choice, std::string_view status) {
  std::vector<std::string> entries;
  for (int n = food::kFirstFileNumber; n <= food::kLastFileNumber; ++n) {
    entries.push_back(fileEntry(catalogue, n));
  }
  const std::vector<std::string> notes{
      "Entry n is the food file FOODn.FDT;",
      "the number of its foods follows",
      "its title.",
  };
  drawPickerScreen(module, heading, notes);
  if (!status.empty()) module.showStatus(status);
  for (;;) {
    const int chosen = pickEntry(module, entries);
    if (chosen == 0) return 0;
    const std::string refusal = refusalOf(catalogue, chosen, choice);
    if (refusal.empty()) return chosen;
    module.showStatus(refusal);
  }
}

std::optional<int> pickFoodInFile(CommonModule& module, const nutrition::FoodFile& file,
                                  std::string_view heading, std::string_view status) {
  if (file.foods.empty()) return std::nullopt;
  std::vector<std::string> entries;
  entries.reserve(file.foods.size());
  for (const nutrition::Food& food : file.foods) entries.push_back(fitted(food.name));
  const std::vector<std::string> notes{
      file.title,
      std::to_string(file.foods.size()) + (file.foods.size() == 1 ? " food" : " foods"),
  };
  drawPickerScreen(module, heading, notes);
  if (!status.empty()) module.showStatus(status);
  const int chosen = pickEntry(module, entries);
  if (chosen == 0) return std::nullopt;
  return chosen - 1;
}

std::optional<nutrition::FoodPlace> pickFood(CommonModule& module,
                                             const nutrition::FoodCatalogue& catalogue,
                                             std::string_view heading) {
  platform::Pc& pc = module.pc;
  colour::setColours(pc, {colour::kWhite, colour::kBlack});
  pc.cls();
  pc.locate(kHeadingRow, 1);
  pc.print(fitted(heading, kLineWidth));
  drawLetterChoices(pc, kHeadingRow + 2, {{'F', "from a food file"}, {'N', "by part of its name"}});
  module.showStatus("Pick the food from a File or by its Name?  ESC leaves");
  const char letter = waitForLetter(module, "FN");
  if (letter == 'N') {
    std::string typed;
    return findFoodByName(module, catalogue, heading, typed);
  }
  if (letter != 'F') return std::nullopt;
  for (;;) {
    const int fileNumber = pickFoodFile(module, catalogue, heading, FileChoice::WithFoods);
    if (fileNumber == 0) return std::nullopt;
    const nutrition::FoodFile& file = *catalogue.file(fileNumber);
    const auto index = pickFoodInFile(module, file, std::string(heading) + ": " + file.title);
    if (index) return nutrition::FoodPlace{fileNumber, *index};
  }
}

}  // namespace common
