// A message cut into lines at blanks, so that a long refusal (a file's
// path and its fault) fits the rows it is shown on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace diary {

// The screen's status rows take 79 characters, so that printing one never
// scrolls the screen.
inline constexpr std::size_t kMessageWidth = 79;

// `text` in lines of at most `width` characters, broken at blanks where it
// can be (a word longer than a line is cut).
std::vector<std::string> messageLines(std::string_view text, std::size_t width = kMessageWidth);

}  // namespace diary
