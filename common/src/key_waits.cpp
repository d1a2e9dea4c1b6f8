// The waits for any key and for a yes/no answer.
#include "common/common_module.hpp"
#include "common/key_codes.hpp"

namespace common {
namespace {
constexpr int kPromptColumn = 13;
}  // namespace

void CommonModule::waitForKeyWithPrompt() {
  pc.tab(kPromptColumn);
  pc.print(" PRESS ANY KEY");
  waitForKey();
}

void CommonModule::waitForKey() {
  pressedKey.clear();
  while (pressedKey.empty()) pressedKey = pc.inkey();
  key::upperCaseFirst(pressedKey);
  if (key::isKey(pressedKey, key::kCtrlC)) pc.end();
}

void CommonModule::waitForYesNo() {
  for (;;) {
    yesNoAnswer.clear();
    while (yesNoAnswer.empty()) yesNoAnswer = pc.inkey();
    key::upperCaseFirst(yesNoAnswer);
    if (key::isKey(yesNoAnswer, key::kCtrlC)) pc.end();
    if (key::isKey(yesNoAnswer, key::kEnter)) return;
    if (yesNoAnswer == "Y" || yesNoAnswer == "N") return;
  }
}

}  // namespace common
