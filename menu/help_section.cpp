// The help section: which item to describe, and the description screens.
#include <string>

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "menu/numo.hpp"
#include "platform/number_form.hpp"

namespace menu {
namespace {

using namespace common::colour;

constexpr int kPromptRow = 17;
constexpr int kPromptRows = 5;  // rows 17 to 21
// 79 blanks: each print starts on the next row, and column 80 is left alone.
constexpr std::string_view kBlankRow =
    "                                                                               ";

// The next key, waited for. Unlike waitForKey, Ctrl-C is an ordinary key
// here: it names no item.
std::string readPromptKey(platform::Pc& pc) {
  std::string key;
  while (key.empty()) key = pc.inkey();
  common::key::upperCaseFirst(key);
  return key;
}

}  // namespace

void Numo::helpSection() {
  std::string key;
  do {
    // The prompt below the items; the hint lines stay.
    pc.locate(kPromptRow, 1);
    for (int row = 0; row < kPromptRows; ++row) pc.print(kBlankRow);
    pc.locate(kPromptRow, 1);
    pc.color(kBlue, kBrown);
    pc.print("Which of the above segments would you like more information on?");
    pc.color(kWhite, kBlack);
    // Backspace asks again.
    key = readPromptKey(pc);
  } while (common::key::isKey(key, common::key::kBackspace));

  // A key that names no item leads straight back to the menu.
  const auto screen = descriptionScreen(static_cast<int>(platform::leadingNumber(key)));
  if (screen) showDescription(*screen);
}

void Numo::showDescription(const DescriptionScreen& screen) {
  // Two empty lines, the title, the text.
  pc.color(kWhite, kBlack);
  pc.cls();
  pc.printLine();
  pc.printLine();
  for (std::string_view line : screen.lines) pc.printLine(line);

  // The longest screen pauses in the middle, with a white prompt, and goes
  // on below; the text scrolls up as needed.
  if (!screen.linesAfterPause.empty()) {
    pc.color(kWhite, kBlack);
    pc.print("Press any key ");
    common.waitForKey();
    pc.printLine();
    for (std::string_view line : screen.linesAfterPause) pc.printLine(line);
  }

  // The closing empty lines and a red pause; the menu follows on a cleared
  // screen.
  for (int line = 0; line < screen.closingEmptyLines; ++line) pc.printLine();
  pc.color(kRed, kBlack);
  pc.print("Press any key ");
  common.waitForKey();
  pc.color(kWhite, kBlack);
  pc.cls();
}

}  // namespace menu
