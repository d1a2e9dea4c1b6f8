// Conditions on the rows of a terminal screen (as TmuxSession reads them),
// for its waits: a row that reads a text, a row that begins with one, a
// text anywhere, several at once.
//
//   tmux.typeAndWaitUntil("2", allOf({shows("Date to Display"), rowEndsWith(9, "359")}));
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace test_support {

using ScreenCondition = std::function<bool(const std::vector<std::string>&)>;

// Row `row` (1-based) reads exactly `text` (its blanks at the end left out).
ScreenCondition rowIs(int row, std::string text);
ScreenCondition rowStartsWith(int row, std::string text);
ScreenCondition rowEndsWith(int row, std::string text);
// Some row holds `text`.
ScreenCondition shows(std::string text);
// Every one of the conditions holds.
ScreenCondition allOf(std::initializer_list<ScreenCondition> conditions);

}  // namespace test_support
