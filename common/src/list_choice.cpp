// The list picker run until an entry is chosen or the person gives up, as
// every selection screen of the family runs it.
#include "common/list_choice.hpp"

#include <cmath>

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"

namespace common {
namespace {

// The number field: up to four digits, ended when full.
constexpr int kNumberFieldLength = 4;
constexpr std::string_view kGiveUp = "A";

}  // namespace

void startSelectionScreen(platform::Pc& pc) {
  colour::setColours(pc, {colour::kWhite, colour::kBlack});
  pc.cls();
  pc.locate(1, 1);
  pc.print("Press ");
  colour::setColours(pc, {colour::kRed, colour::kCyan});
  pc.print("ESC");
  colour::setColours(pc, {colour::kWhite, colour::kBlack});
  pc.print(" to Abort");
}

int pickListEntry(CommonModule& module, std::span<const std::string> entries) {
  const int count = static_cast<int>(entries.size());
  for (;;) {
    module.fieldMaxLength = kNumberFieldLength;
    module.fieldStopWhenFull = 1;
    module.fieldNumberMode = 0;
    // The pending PgUp starts the picker on its first page.
    module.lastTrappedKey = TrappedKey::PgUp;
    double selection = 1;
    std::string typed;
    module.listPicker(OneBasedSpan<const std::string>(entries), count, selection, typed);
    // The picker leaves the error trap off; the callers' reads expect it.
    module.selectFileTrap();
    // F7 and F10 take the highlighted entry, which selection holds.
    const bool highlighted = module.lastTrappedKey != TrappedKey::None;
    module.lastTrappedKey = TrappedKey::None;
    if (key::isKey(typed, key::kEscape)) return 0;
    if (!highlighted && selection == 0) {
      if (typed == kGiveUp) return 0;
      continue;  // a number beyond the list
    }
    if (selection < 1 || selection > count || selection != std::floor(selection)) continue;
    return static_cast<int>(selection);
  }
}

}  // namespace common
