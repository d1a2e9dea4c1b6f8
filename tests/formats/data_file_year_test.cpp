// The rule for the year of a data file, for every writer: same year, blank
// year (taken by the first write), another year, a damaged year, a year the
// calendar does not cover.
#include "formats/data_file_year.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace formats::person_data {
namespace {

using Reason = YearRefusal::Reason;

VersionRecord versionWithYear(std::string yearBytes) {
  return VersionRecord{"VERSION 2.3A", std::move(yearBytes)};
}

TEST(DataFileYear, TheRuleForEachKindOfFile) {
  struct Case {
    const char* what;
    std::string yearBytes;
    std::optional<int> dayYear;
    std::optional<Reason> refused;
    std::string yearAfter;
  };
  const std::vector<Case> cases{
      {"same year", "2026", 2026, std::nullopt, "2026"},
      {"blank takes the year", "    ", 2024, std::nullopt, "2024"},
      {"zero bytes are blank", std::string(4, '\0'), 2024, std::nullopt, "2024"},
      {"another year", "2026", 2024, Reason::OtherYear, "2026"},
      {"day numbers fit a year", "2026", std::nullopt, std::nullopt, "2026"},
      {"day numbers leave a blank year", "    ", std::nullopt, std::nullopt, "    "},
      {"damaged", "20x6", 2026, Reason::UnreadableYear, "20x6"},
      {"damaged, day numbers", "20 6", std::nullopt, Reason::UnreadableYear, "20 6"},
      {"before the calendar", "    ", 1850, Reason::YearOutOfRange, "    "},
      {"after the calendar", "", 2100, Reason::YearOutOfRange, ""},
      {"another year outside the calendar", "2026", 1850, Reason::OtherYear, "2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VersionRecord version = versionWithYear(c.yearBytes);
    const std::optional<YearRefusal> refusal = claimYear(version, c.dayYear);
    EXPECT_EQ(refusal.has_value(), c.refused.has_value());
    if (refusal && c.refused) {
      EXPECT_EQ(refusal->reason, *c.refused);
    }
    EXPECT_EQ(version.yearText, c.yearAfter);
  }
}

TEST(DataFileYear, TheRefusalNamesBothYearsAndTheWayToANewYear) {
  VersionRecord version = versionWithYear("2026");
  const auto other = claimYear(version, 2024);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->text(),
            "the data file holds 2026, not 2024: start a new year with NUMO's Utilities, item 1");
  VersionRecord damaged =
      versionWithYear(std::string("2\x01"
                                  "6 ",
                                  4));
  const auto unreadable = claimYear(damaged, 2026);
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->text(), "the data file's year reads \"2?6\", not a year of 1901-2099");
}

TEST(DataFileYear, States) {
  EXPECT_EQ(yearState(versionWithYear("")), YearState::Blank);
  EXPECT_EQ(yearState(versionWithYear("1999")), YearState::Year);
  EXPECT_EQ(yearState(versionWithYear("999 ")), YearState::Unreadable);
}

}  // namespace
}  // namespace formats::person_data
