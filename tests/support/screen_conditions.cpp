#include "tests/support/screen_conditions.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace test_support {
namespace {

// Row `row` (1-based) as read, or nothing when the screen ends above it.
const std::string* rowOf(const std::vector<std::string>& rows, int row) {
  const auto index = static_cast<std::size_t>(row - 1);
  return row >= 1 && index < rows.size() ? &rows[index] : nullptr;
}

}  // namespace

ScreenCondition rowIs(int row, std::string text) {
  return [row, text = std::move(text)](const std::vector<std::string>& rows) {
    const std::string* shown = rowOf(rows, row);
    return shown != nullptr && *shown == text;
  };
}

ScreenCondition rowStartsWith(int row, std::string text) {
  return [row, text = std::move(text)](const std::vector<std::string>& rows) {
    const std::string* shown = rowOf(rows, row);
    return shown != nullptr && shown->starts_with(text);
  };
}

ScreenCondition rowEndsWith(int row, std::string text) {
  return [row, text = std::move(text)](const std::vector<std::string>& rows) {
    const std::string* shown = rowOf(rows, row);
    return shown != nullptr && shown->ends_with(text);
  };
}

ScreenCondition shows(std::string text) {
  return [text = std::move(text)](const std::vector<std::string>& rows) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& shown) {
      return shown.find(text) != std::string::npos;
    });
  };
}

ScreenCondition allOf(std::initializer_list<ScreenCondition> conditions) {
  return [all = std::vector<ScreenCondition>(conditions)](const std::vector<std::string>& rows) {
    return std::all_of(all.begin(), all.end(),
                       [&](const ScreenCondition& condition) { return condition(rows); });
  };
}

}  // namespace test_support
