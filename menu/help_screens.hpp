// The description screens of the help section: one fixed text per listed
// menu item.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace menu {

struct DescriptionScreen {
  int item = 0;
  // The title line and the text lines; an empty text is an empty line.
  std::span<const std::string_view> lines;
  // The lines after the pause in the middle (only the longest screen has
  // one); empty for a screen without a pause.
  std::span<const std::string_view> linesAfterPause;
  int closingEmptyLines = 2;
};

// The description screen of a listed menu item (1, 2, 3, 4, 6, 7, 8).
std::optional<DescriptionScreen> descriptionScreen(int item);

}  // namespace menu
