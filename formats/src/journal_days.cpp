// The days of a journal: finding and replacing one, and what makes a day
// one that cannot be kept.
#include <algorithm>

#include "formats/journal_file.hpp"

namespace formats::journal {
namespace {

constexpr int kCommonYearDays = 365;
constexpr int kLeapYearDays = 366;

template <typename Kind>
int countOf(const Day& day) {
  return static_cast<int>(std::count_if(day.entries.begin(), day.entries.end(), [](const Entry& e) {
    return std::holds_alternative<Kind>(e);
  }));
}

std::int64_t activityMinutesMilli(const Day& day) {
  std::int64_t total = 0;
  for (const Entry& entry : day.entries) {
    if (const auto* activity = std::get_if<ActivityEntry>(&entry)) {
      total += activity->minutesMilli;
    }
  }
  return total;
}

}  // namespace

int daysInYear(int year) {
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? kLeapYearDays : kCommonYearDays;
}

const Day* findDay(const Journal& journal, int number) {
  const auto at = std::lower_bound(journal.days.begin(), journal.days.end(), number,
                                   [](const Day& day, int n) { return day.number < n; });
  return at != journal.days.end() && at->number == number ? &*at : nullptr;
}

void putDay(Journal& journal, Day day) {
  const auto at = std::lower_bound(journal.days.begin(), journal.days.end(), day.number,
                                   [](const Day& d, int n) { return d.number < n; });
  const bool present = at != journal.days.end() && at->number == day.number;
  if (day.entries.empty()) {
    if (present) {
      journal.days.erase(at);
    }
  } else if (present) {
    *at = std::move(day);
  } else {
    journal.days.insert(at, std::move(day));
  }
}

std::optional<DayProblem> dayProblem(const Day& day, int year) {
  if (day.number < 1 || day.number > daysInYear(year)) {
    return DayProblem::NumberOutOfRange;
  }
  if (day.header.restingCalories < 0 || day.header.restingCalories > kMaxRestingCalories ||
      day.header.restMetMilli < kMinMetMilli || day.header.restMetMilli > kMaxMetMilli) {
    return DayProblem::HeaderOutOfRange;
  }
  if (day.entries.empty()) {
    return DayProblem::NoEntries;
  }
  if (countOf<WeightEntry>(day) > 1) {
    return DayProblem::SecondWeight;
  }
  if (countOf<TotalsEntry>(day) > 1) {
    return DayProblem::SecondTotals;
  }
  if (activityMinutesMilli(day) > kMinutesPerDayMilli) {
    return DayProblem::ActivitiesBeyondDay;
  }
  return std::nullopt;
}

std::string_view describe(DayProblem problem) {
  switch (problem) {
    case DayProblem::NumberOutOfRange:
      return "the day is not a day of the journal's year";
    case DayProblem::NoEntries:
      return "the day has no entries";
    case DayProblem::SecondWeight:
      return "the day has a second weight";
    case DayProblem::SecondTotals:
      return "the day has a second entry of entered totals";
    case DayProblem::ActivitiesBeyondDay:
      return "the day's activities add up to more than 24 hours";
    case DayProblem::HeaderOutOfRange:
      return "the day's resting calories or rest MET are out of range";
  }
  return "the day is not valid";
}

}  // namespace formats::journal
