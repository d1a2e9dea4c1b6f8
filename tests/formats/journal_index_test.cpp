// The journal kept as its bytes and the index of its days, against the
// whole decoding and encoding of the same journal: every day decodes as
// decodeJournal gives it, and a day put into the bytes gives the bytes and
// the index of the changed journal.
#include "formats/journal_index.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "formats/journal_file.hpp"

namespace {

namespace journal = formats::journal;

constexpr journal::DayHeader kHeader{1800, journal::RestingSource::Rda, 2500, 1300};

journal::FoodEntry food(const char* name, std::int64_t servingsMilli, std::int64_t calories) {
  journal::FoodEntry entry{name, false, journal::AmountUnit::Servings, servingsMilli, 100'000,
                           {},   4242};
  entry.perServing[formats::kCaloriesEatenField] = calories * 1000;
  return entry;
}

// Days of 2024 a week apart, each of its own length and kinds: foods,
// a recipe in grams, an activity, a weight, entered totals.
journal::Journal aYear() {
  journal::Journal year{2024, {}};
  for (int number = 3; number <= 366; number += 7) {
    journal::Day day{number, kHeader, {}};
    for (int n = 0; n <= number % 5; ++n) {
      day.entries.emplace_back(food("Oatmeal, cooked", 1000 + number, 166 + n));
    }
    if (number % 3 == 0) day.entries.emplace_back(journal::WeightEntry{80'000 + number});
    if (number % 4 == 0) {
      day.entries.emplace_back(journal::ActivityEntry{"Walking, 3 mph", 3500, 45'000});
    }
    if (number % 11 == 0) {
      journal::TotalsEntry totals;
      totals.field[1] = static_cast<std::int16_t>(number);
      day.entries.emplace_back(totals);
    }
    year.days.push_back(std::move(day));
  }
  return year;
}

// Day `number` of `kept` with `added` put at its end; with nothing added,
// its first food eaten twice over instead, the day keeping its length.
journal::Day changedDay(const journal::Journal& kept, int number,
                        const std::optional<journal::Entry>& added) {
  journal::Day day = *journal::findDay(kept, number);
  if (added) {
    day.entries.push_back(*added);
  } else {
    std::get<journal::FoodEntry>(day.entries.front()).amountMilli *= 2;
  }
  return day;
}

TEST(JournalIndex, EveryDayDecodesAsTheWholeJournalHasIt) {
  const journal::Journal whole = aYear();
  const auto bytes = journal::encodeJournal(whole);
  const journal::JournalIndex index = journal::indexJournal(bytes);
  EXPECT_EQ(index.year, 2024);
  EXPECT_EQ(index, journal::indexOf(whole));
  EXPECT_EQ(journal::recordCount(index), bytes.size() / journal::kRecordLength - 1);
  ASSERT_EQ(index.days.size(), whole.days.size());
  for (const journal::Day& day : journal::decodeJournal(bytes).days) {
    EXPECT_EQ(journal::decodeDay(bytes, index, day.number), day) << "day " << day.number;
  }
  EXPECT_EQ(journal::decodeDay(bytes, index, 4), std::nullopt);
}

TEST(JournalIndex, AnEmptyJournalHasNoDays) {
  const auto bytes = journal::encodeJournal(journal::Journal{});
  const journal::JournalIndex index = journal::indexJournal(bytes);
  EXPECT_EQ(index, journal::JournalIndex{});
  EXPECT_EQ(journal::recordCount(index), 0u);
  EXPECT_EQ(journal::decodeDay(bytes, index, 1), std::nullopt);
}

// A day put into the bytes gives what the whole changed journal encodes
// to, and the index of those bytes.
TEST(JournalIndex, ADayPutInPlaceGivesTheWholeEncodingAndItsIndex) {
  const journal::Entry weight = journal::WeightEntry{80000};
  const journal::Entry milk = food("Milk, whole", 2000, 149);
  struct Change {
    const char* name;
    journal::Journal before;
    journal::Day day;
  };
  const journal::Journal year = aYear();
  for (const Change& c : {
           Change{"an entry added to a day between", year, changedDay(year, 45, milk)},
           Change{"a day shortened", year, {45, kHeader, {weight}}},
           Change{"a day of the same length", year, changedDay(year, 45, std::nullopt)},
           Change{"a new day put first", year, {1, kHeader, {weight, milk}}},
           Change{"a new day put between", year, {100, kHeader, {weight}}},
           Change{"a new day put last", year, {366, kHeader, {milk}}},
           Change{"an entry added to the last day", year, changedDay(year, 360, milk)},
           Change{"a day taken out", year, {45, kHeader, {}}},
           Change{"the first day taken out", year, {3, kHeader, {}}},
           Change{"a day of none taken out", year, {44, kHeader, {}}},
           Change{"the first day of a journal", journal::Journal{}, {100, kHeader, {weight}}},
           Change{"the only day taken out", {2024, {{7, kHeader, {weight}}}}, {7, kHeader, {}}},
       }) {
    SCOPED_TRACE(c.name);
    journal::Journal after = c.before;
    journal::putDay(after, c.day);
    after.year = 2024;
    std::vector<std::uint8_t> bytes = journal::encodeJournal(c.before);
    const journal::JournalIndex changed =
        journal::putDayInPlace(bytes, journal::indexJournal(bytes), c.day, 2024);
    EXPECT_EQ(bytes, journal::encodeJournal(after));
    EXPECT_EQ(changed, journal::indexJournal(bytes));
  }
}

// With room reserved for the day's new records the file is changed where
// it lies: a change of a year's journal holds one copy of it.
TEST(JournalIndex, ADayPutInPlaceUsesTheRoomReserved) {
  const journal::Journal year = aYear();
  std::vector<std::uint8_t> bytes = journal::encodeJournal(year);
  bytes.reserve(bytes.size() + 2 * journal::kRecordLength);
  const std::uint8_t* const where = bytes.data();
  const journal::Day day = changedDay(year, 10, food("Milk, whole", 2000, 149));
  journal::putDayInPlace(bytes, journal::indexOf(year), day, 2024);
  EXPECT_EQ(bytes.data(), where);
}

TEST(JournalIndex, ARefusedDayLeavesTheBytesAsTheyWere) {
  const journal::Journal year = aYear();
  const journal::JournalIndex index = journal::indexOf(year);
  const std::vector<std::uint8_t> before = journal::encodeJournal(year);
  const journal::Entry weight = journal::WeightEntry{80000};
  struct Refused {
    const char* name;
    journal::Day day;
    int year;
    std::size_t cut;  // records cut off the bytes
  };
  for (const Refused& r : {
           Refused{"a second weight", {10, kHeader, {weight, weight}}, 2024, 0},
           Refused{"a day beyond the year", {366, kHeader, {weight}}, 2023, 0},
           Refused{"another year", {10, kHeader, {weight}}, 2025, 0},
           Refused{"a year of five digits", {10, kHeader, {weight}}, 12024, 0},
           Refused{"bytes of another journal", {10, kHeader, {weight}}, 2024, 1},
           Refused{"a day taken out beyond the year", {367, kHeader, {}}, 2024, 0},
       }) {
    SCOPED_TRACE(r.name);
    std::vector<std::uint8_t> bytes = before;
    bytes.resize(bytes.size() - r.cut * journal::kRecordLength);
    const std::vector<std::uint8_t> given = bytes;
    EXPECT_THROW(journal::putDayInPlace(bytes, index, r.day, r.year), std::invalid_argument);
    EXPECT_EQ(bytes, given);
  }
}

}  // namespace
