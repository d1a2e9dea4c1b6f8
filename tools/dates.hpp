// Calendar dates as the data tool reads and writes them: YYYY-MM-DD, and
// the day number within the date's own year (1 January is 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

struct CivilDate {
  int year = 0;
  int month = 1;  // 1-12
  int day = 1;
};

inline constexpr int kLastDayNumber = 366;

int daysInYear(int year);
// "2024-02-29" -> 2024-02-29; nullopt for anything but a real date in that form.
std::optional<CivilDate> parseIsoDate(std::string_view text);
// The month first, as US trackers write dates: "02/29/2024", "2/9/2024".
std::optional<CivilDate> parseUsDate(std::string_view text);
int dayNumberOf(const CivilDate& date);
// The date of day number `day` of `year` (1 <= day <= daysInYear(year)).
CivilDate dateOfDayNumber(int year, int day);
std::string isoText(const CivilDate& date);
// 0 Sunday ... 6 Saturday.
int weekdayOf(const CivilDate& date);

}  // namespace tools
