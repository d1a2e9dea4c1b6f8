// A choice from a list with the common list picker: a food file, a food,
// a food found, an activity. The screen is the family's selection screen;
// the texts are padded to the width of the screen, so that paging never
// leaves the end of a longer text behind.
#include <algorithm>
#include <cmath>

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "diary/nm2_din.hpp"

namespace diary {
namespace {

namespace colour = common::colour;
namespace key = common::key;

constexpr int kHeadingRow = 3;
constexpr int kSubheadingRow = 4;
constexpr int kNumberRow = 5;
constexpr int kNumberFieldLength = 4;
// The picker numbers entries in at most four digits.
constexpr std::size_t kMaxEntries = 9999;
// The text starts at column 7 and ends at column 78: every row of the
// window is written over in full.
constexpr std::size_t kTextWidth = 72;

std::string padded(std::string_view text) {
  std::string fitted(text.substr(0, kTextWidth));
  fitted.resize(kTextWidth, ' ');
  return fitted;
}

}  // namespace

std::optional<int> Nm2Din::chooseFromList(std::string_view heading, std::string_view subheading,
                                          const std::vector<std::string>& names) {
  std::vector<std::string> shown;
  shown.reserve(std::min(names.size(), kMaxEntries));
  for (std::size_t n = 0; n < names.size() && n < kMaxEntries; ++n) {
    shown.push_back(padded(names[n]));
  }
  const int count = static_cast<int>(shown.size());

  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();
  pc.locate(1, 1);
  pc.print("Press ");
  pc.color(colour::kRed, colour::kCyan);
  pc.print("ESC");
  pc.color(colour::kWhite, colour::kBlack);
  pc.print(" to Abort");
  pc.locate(kHeadingRow, 1);
  pc.print(heading);
  pc.locate(kSubheadingRow, 1);
  pc.print(subheading);
  pc.locate(kNumberRow, 1);
  pc.print("Number ");

  // A text field of up to 4 characters that ends when full; the pending
  // PgUp starts the picker on its first page.
  common::trapOn(pc, common::KeyTrap::Up);
  common::trapOn(pc, common::KeyTrap::Down);
  common.fieldMaxLength = kNumberFieldLength;
  common.fieldStopWhenFull = 1;
  common.fieldNumberMode = 0;
  common.lastTrappedKey = common::TrappedKey::PgUp;
  for (;;) {
    double selection = 1;
    std::string typed;
    common.listPicker(common::OneBasedSpan<const std::string>(std::span(shown)), count, selection,
                      typed);
    // The picker leaves the error trap off; the diary's reads expect it.
    common.selectFileTrap();
    if (key::isKey(typed, key::kEscape)) return std::nullopt;
    if (common.lastTrappedKey != common::TrappedKey::None) {
      // F10 or F7: the highlighted entry.
      common.lastTrappedKey = common::TrappedKey::None;
    } else if (selection == 0) {
      if (typed == "A") return std::nullopt;
      continue;  // a number beyond the list
    }
    if (selection < 1 || selection > count || selection != std::floor(selection)) continue;
    return static_cast<int>(selection);
  }
}

}  // namespace diary
