// The edits of a day that the diary's items make (day_edit.hpp): an entry
// added, the weight set, an entry changed or removed. An entry to change or
// remove is found again by what the screen showed, so that an entry another
// program added or removed meanwhile never makes this one hit the wrong
// entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "diary/day_edit.hpp"
#include "formats/journal_entries.hpp"

namespace diary {

// An entry as the day's screen showed it: its place and what it held.
struct ShownEntry {
  std::size_t index = 0;
  formats::journal::Entry entry;
};

DayEdit addingEntry(formats::journal::Entry entry);
// The day's weight entry replaced, or added when the day has none.
DayEdit settingWeight(std::int64_t weightMilli);
DayEdit replacingEntry(ShownEntry shown, formats::journal::Entry replacement);
DayEdit removingEntry(ShownEntry shown);

// The refusal when the shown entry is no longer in the day.
inline constexpr std::string_view kEntryChangedMeanwhile =
    "Refused: the entry was changed meanwhile; look at the day again";

}  // namespace diary
