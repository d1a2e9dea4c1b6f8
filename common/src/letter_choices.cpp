#include "common/letter_choices.hpp"

#include <string>

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"

namespace common {
namespace {

constexpr int kLetterColumn = 4;
constexpr std::string_view kIndent = "   ";
constexpr std::string_view kDash = " - ";

}  // namespace

void drawLetterChoices(platform::Pc& pc, int firstRow,
                       std::initializer_list<LetterChoice> choices) {
  int row = firstRow;
  for (const LetterChoice& choice : choices) {
    pc.color(colour::kWhite, colour::kBlack);
    pc.locate(row, 1);
    pc.print(std::string(kIndent) + choice.letter + std::string(kDash) + std::string(choice.text));
    pc.color(colour::kGreen, colour::kBlack);
    pc.locate(row++, kLetterColumn);
    pc.print(std::string(1, choice.letter));
  }
  pc.color(colour::kWhite, colour::kBlack);
}

char waitForLetter(CommonModule& module, std::string_view letters) {
  for (;;) {
    module.waitForKey();
    const std::string& key = module.pressedKey;
    if (key::isKey(key, key::kEscape)) return key::kEscape;
    if (key.size() == 1 && letters.find(key[0]) != std::string_view::npos) return key[0];
  }
}

}  // namespace common
