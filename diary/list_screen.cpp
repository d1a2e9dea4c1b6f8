// The diary's list screen, on which an activity is chosen with the common
// list choice. The texts are padded to the width of the screen, so that
// paging never leaves the end of a longer text behind.
#include <algorithm>

#include "common/list_choice.hpp"
#include "diary/nm2_din.hpp"

namespace diary {
namespace {

constexpr int kHeadingRow = 3;
constexpr int kSubheadingRow = 4;
constexpr int kNumberRow = 5;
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

  common::startSelectionScreen(pc);
  pc.locate(kHeadingRow, 1);
  pc.print(heading);
  pc.locate(kSubheadingRow, 1);
  pc.print(subheading);
  pc.locate(kNumberRow, 1);
  pc.print("Number ");
  common::trapOn(pc, common::KeyTrap::Up);
  common::trapOn(pc, common::KeyTrap::Down);

  const int chosen = common::pickListEntry(common, shown);
  if (chosen == 0) return std::nullopt;
  return chosen;
}

}  // namespace diary
