// The keyboard hint lines of the two menus: which arrow pad is in use, and
// what the lock keys must be for the arrows to reach the program.
#include "common/common_module.hpp"
#include "common/text_colours.hpp"

namespace common {
namespace {

constexpr int kBackground = colour::kBlack;
constexpr int kPadLineColor = colour::kMagenta;   // dedicated pad line and the F2 line
constexpr int kNumericPadColor = colour::kBrown;  // numeric pad line
constexpr int kReminderColor = colour::kLightCyan;
constexpr int kRequestColor = colour::kLightCyan + colour::kBlink;
constexpr int kF2Column = 5;
constexpr int kLockColumn = 27;

}  // namespace

void CommonModule::showKeyboardHints(const HintRows& rows) {
  const bool dedicatedPad = arrowPadMode;

  pc.color(kPadLineColor);
  pc.locate(rows.arrowPad, 1);
  if (dedicatedPad) pc.printLine("Use dedicated arrow pad");
  pc.locate(rows.f2, kF2Column);
  pc.printLine("F2 change arrow pad");
  pc.locate(rows.numLock, kLockColumn);
  if (dedicatedPad && !numLockOn) {
    pc.color(kRequestColor, kBackground);
    pc.print("Please put ");
  } else {
    pc.color(kReminderColor, kBackground);
  }
  if (dedicatedPad) pc.printLine("NUM Lock On");

  pc.color(kNumericPadColor);
  pc.locate(rows.arrowPad, 1);
  if (!dedicatedPad) pc.printLine("Use arrows on Numeric Pad");
  pc.locate(rows.numLock, kLockColumn);
  if (!dedicatedPad && numLockOn) {
    pc.color(kRequestColor, kBackground);
    pc.print("Please Put ");
  } else {
    pc.color(kReminderColor, kBackground);
  }
  if (!dedicatedPad) pc.printLine("Num Lock Off");

  pc.locate(rows.capsLock, kLockColumn);
  if (capsLockOn) {
    pc.color(kRequestColor, kBackground);
    pc.print("Please put ");
  } else {
    pc.color(kReminderColor, kBackground);
  }
  pc.printLine("CAPS Lock off");
}

}  // namespace common
