// What the journal can keep, checked before anything is encoded: the
// writers of a whole journal and of one day share these.
#pragma once

#include "formats/journal_file.hpp"

namespace formats::journal::rules {

inline constexpr int kFirstYear = 1000;
inline constexpr int kLastYear = 9999;

// A day with entries that the format can keep, each entry too; throws
// std::invalid_argument naming the day and what is wrong.
void requireValidDay(const Day& day, int year);

// A day to be put into a journal of `year`: one without entries (the day
// taken out) needs only a number of the year.
void requireKeepableDay(const Day& day, int year);

}  // namespace formats::journal::rules
