// The questions the items share: yes or no on row 24, a food file's title,
// and the screen of a food until a key.
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "foods/food_screen.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"
#include "formats/record_bytes.hpp"

namespace foods {
namespace {

namespace colour = common::colour;
namespace food = formats::food;

constexpr int kTitleHeadingRow = 4;
constexpr int kTitlePromptRow = 6;
constexpr int kTitleFieldRow = 7;
constexpr int kTitleKeepRow = 9;

}  // namespace

bool Nm2Fod::confirm(std::string_view question) {
  common.showStatus(std::string(question) + " (Y/N)");
  common.waitForYesNo();
  return common.yesNoAnswer == "Y";
}

std::optional<std::string> Nm2Fod::askFileTitle(std::string_view prompt, std::string_view current) {
  colour::setColours(pc, {colour::kWhite, colour::kBlack});
  pc.cls();
  pc.locate(kTitleHeadingRow, 1);
  pc.print(prompt);
  pc.locate(kTitlePromptRow, 1);
  pc.print("Its title (the food group, or what its foods have in common):");
  if (!current.empty()) {
    pc.locate(kTitleKeepRow, 1);
    pc.print("Enter alone keeps " + std::string(current));
  }
  common.showStatus("ESC leaves");
  for (;;) {
    pc.locate(kTitleFieldRow, 1);
    pc.print(std::string(food::kTitleWidth, ' '));
    pc.locate(kTitleFieldRow, 1);
    std::string typed;
    int numberError = 0;
    common.lastTrappedKey = common::TrappedKey::None;
    common.inputField(typed, static_cast<int>(food::kTitleWidth), 1, 0, numberError, "", false);
    if (common.lastTrappedKey != common::TrappedKey::None) {
      common.lastTrappedKey = common::TrappedKey::None;
      common.verticalStep = 0;
      common.horizontalStep = 0;
      continue;
    }
    if (common::key::isKey(typed, common::key::kEscape)) return std::nullopt;
    std::string title = formats::trimBoth(typed);
    if (title.empty()) {
      if (current.empty()) return std::nullopt;
      return std::string(current);
    }
    return title;
  }
}

void Nm2Fod::drawFood(nutrition::FoodPlace place) {
  const nutrition::FoodFile& file = *catalogue.file(place.file);
  const nutrition::Food& shown = *catalogue.food(place);
  drawFoodScreen(pc, shown,
                 food::fileName(place.file) + "  " + file.title + "  (food " +
                     std::to_string(shown.number) + ")");
  pc.locate(kFoodHelpRow, 1);
  pc.print("The values of one serving");
}

void Nm2Fod::showFood(nutrition::FoodPlace place) {
  drawFood(place);
  common.showStatus(" PRESS ANY KEY");
  common.waitForKey();
}

}  // namespace foods
