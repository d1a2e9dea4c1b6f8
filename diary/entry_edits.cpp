#include "diary/entry_edits.hpp"

#include <algorithm>
#include <utility>
#include <variant>

namespace diary {
namespace {

namespace journal = formats::journal;

// Where the shown entry stands in the day as read now: its old place when
// it is still there, else the first entry equal to it.
std::optional<std::size_t> placeOf(const journal::Day& day, const ShownEntry& shown) {
  if (shown.index < day.entries.size() && day.entries[shown.index] == shown.entry) {
    return shown.index;
  }
  const auto found = std::find(day.entries.begin(), day.entries.end(), shown.entry);
  if (found == day.entries.end()) return std::nullopt;
  return static_cast<std::size_t>(found - day.entries.begin());
}

}  // namespace

DayEdit addingEntry(journal::Entry entry) {
  return [entry = std::move(entry)](journal::Day& day) -> std::optional<std::string> {
    day.entries.push_back(entry);
    return std::nullopt;
  };
}

DayEdit settingWeight(std::int64_t weightMilli) {
  return [weightMilli](journal::Day& day) -> std::optional<std::string> {
    const journal::WeightEntry weight{weightMilli};
    for (journal::Entry& entry : day.entries) {
      if (std::holds_alternative<journal::WeightEntry>(entry)) {
        entry = weight;
        return std::nullopt;
      }
    }
    day.entries.emplace_back(weight);
    return std::nullopt;
  };
}

DayEdit replacingEntry(ShownEntry shown, journal::Entry replacement) {
  return [shown = std::move(shown),
          replacement = std::move(replacement)](journal::Day& day) -> std::optional<std::string> {
    const auto place = placeOf(day, shown);
    if (!place) return std::string(kEntryChangedMeanwhile);
    day.entries[*place] = replacement;
    return std::nullopt;
  };
}

DayEdit removingEntry(ShownEntry shown) {
  return [shown = std::move(shown)](journal::Day& day) -> std::optional<std::string> {
    const auto place = placeOf(day, shown);
    if (!place) return std::string(kEntryChangedMeanwhile);
    day.entries.erase(day.entries.begin() + static_cast<std::ptrdiff_t>(*place));
    return std::nullopt;
  };
}

}  // namespace diary
