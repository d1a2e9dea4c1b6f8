// The diary journal against records built byte by byte here; its round
// trip; and every kind of damage, each refused whole with the record named.
#include "formats/journal_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/file_damage.hpp"
#include "formats/journal_index.hpp"
#include "record_text.hpp"

namespace {

namespace journal = formats::journal;
using formats_test::bytesOf;
using formats_test::DamageCase;
using formats_test::le16;
using formats_test::le32;
using formats_test::padded;
using formats_test::textOf;

constexpr std::size_t kLength = journal::kRecordLength;

// A journal record of blanks, to put fields in.
formats_test::RecordText journalRecord() {
  return formats_test::RecordText(kLength);
}

std::string header(const std::string& year, const std::string& count) {
  return journalRecord().text(0, "VERSION 2.3A").text(12, year).text(16, count).str();
}

// Day 5 of 1990: a day record, a food in servings, an activity.
std::string smallJournalText() {
  const std::string day = journalRecord()
                              .int16(0, 5)
                              .text(2, "DR")
                              .int32(64, 1800)  // resting calories
                              .int32(68, 2500)  // calorie needs
                              .int32(72, 1300)  // rest MET 1.3
                              .str();
  formats_test::RecordText food = journalRecord();
  food.int16(0, 5).text(2, "FS").text(4, padded("Oatmeal, cooked", 60));
  food.int32(64, 1500).int32(68, 234000);  // 1.5 servings of 234 g
  food.int32(156, 8120);                   // the food's number
  for (int field = 4; field <= 24; ++field) {
    food.int32(72 + 4 * (field - 4), 0);
  }
  food.int32(72, 166000).int32(76, 5940).int32(72 + 4 * 14, 180);  // kcal, protein, thiamine
  const std::string activity = journalRecord()
                                   .int16(0, 5)
                                   .text(2, "A")
                                   .text(4, padded("Walking, 3 mph", 60))
                                   .int32(64, 45000)  // 45 minutes
                                   .int32(68, 3500)   // MET 3.5
                                   .str();
  return header("1990", padded("3", 6)) + day + food.str() + activity;
}

TEST(JournalFile, ReadsRecordsBuiltByHand) {
  const auto journal = journal::decodeJournal(bytesOf(smallJournalText()));
  ASSERT_EQ(journal.year, 1990);
  ASSERT_EQ(journal.days.size(), 1u);
  const journal::Day& day = journal.days[0];
  EXPECT_EQ(day.number, 5);
  EXPECT_EQ(day.header.restingCalories, 1800);
  EXPECT_EQ(day.header.source, journal::RestingSource::Rda);
  EXPECT_EQ(day.header.calorieNeeds, 2500);
  EXPECT_EQ(day.header.restMetMilli, 1300);
  ASSERT_EQ(day.entries.size(), 2u);
  const auto& food = std::get<journal::FoodEntry>(day.entries[0]);
  EXPECT_EQ(food.name, "Oatmeal, cooked");
  EXPECT_FALSE(food.recipe);
  EXPECT_EQ(food.unit, journal::AmountUnit::Servings);
  EXPECT_EQ(food.amountMilli, 1500);
  EXPECT_EQ(food.servingGramsMilli, 234000);
  EXPECT_EQ(food.perServing[4], 166000);
  EXPECT_EQ(food.perServing[5], 5940);
  EXPECT_EQ(food.perServing[18], 180);
  EXPECT_EQ(food.perServing[24], 0);
  EXPECT_EQ(food.foodNumber, 8120);
  const auto& activity = std::get<journal::ActivityEntry>(day.entries[1]);
  EXPECT_EQ(activity.name, "Walking, 3 mph");
  EXPECT_EQ(activity.minutesMilli, 45000);
  EXPECT_EQ(activity.metMilli, 3500);
}

TEST(JournalFile, WritesTheRecordsItReads) {
  const std::string text = smallJournalText();
  EXPECT_EQ(textOf(journal::encodeJournal(journal::decodeJournal(bytesOf(text)))), text);
}

TEST(JournalFile, WeightAndTotalsSitAtTheirOffsets) {
  const std::string day =
      journalRecord().int16(0, 366).text(2, "DN").int32(64, 0).int32(68, 0).int32(72, 1300).str();
  const std::string weight = journalRecord().int16(0, 366).text(2, "W").int32(64, 81400).str();
  formats_test::RecordText totals = journalRecord();
  totals.int16(0, 366).text(2, "T");
  for (int field = 1; field <= 24; ++field) {
    totals.int16(72 + 2 * (field - 1), field * 10);
  }
  totals.int16(72 + 2 * 23, -5);  // field 24
  const std::string text = header("2024", "3") + day + weight + totals.str();
  const auto journal = journal::decodeJournal(bytesOf(text));
  const auto& entries = journal.days.at(0).entries;
  EXPECT_EQ(std::get<journal::WeightEntry>(entries.at(0)).weightMilli, 81400);
  const auto& entered = std::get<journal::TotalsEntry>(entries.at(1));
  EXPECT_EQ(entered.field[1], 10);
  EXPECT_EQ(entered.field[23], 230);
  EXPECT_EQ(entered.field[24], -5);
  EXPECT_EQ(textOf(journal::encodeJournal(journal)), text);
}

journal::Journal everyKindOfEntry() {
  journal::FoodEntry food{
      "Milk, whole", false, journal::AmountUnit::Grams, 300000, 244000, {}, 812};
  food.perServing[4] = 149000;
  food.perServing[12] = 276000;
  journal::FoodEntry recipe{"Vegetable soup", true, journal::AmountUnit::Servings, 2000, 0, {}};
  recipe.perServing[22] = 3500;
  journal::TotalsEntry totals;
  totals.field[1] = -32768;
  totals.field[4] = 32767;
  journal::Journal j;
  j.year = 2024;
  j.days.push_back({1,
                    {2100, journal::RestingSource::Manual, 2400, 1300},
                    {food, recipe, journal::ActivityEntry{"Swimming laps, slow", 5800, 22500}}});
  j.days.push_back({60, {0, journal::RestingSource::None, 0, 1300}, {totals}});
  j.days.push_back(
      {366,
       {1766, journal::RestingSource::Weight, 0, 1200},
       {journal::WeightEntry{73600}, journal::ActivityEntry{"Sleeping", 950, 480000}}});
  return j;
}

TEST(JournalFile, RoundTripKeepsEveryEntry) {
  const journal::Journal j = everyKindOfEntry();
  const auto bytes = journal::encodeJournal(j);
  EXPECT_EQ(bytes.size(), kLength * (1 + 3 + 6));
  EXPECT_EQ(journal::decodeJournal(bytes), j);
}

TEST(JournalFile, AnEmptyJournalHasABlankYear) {
  const auto bytes = journal::encodeJournal(journal::Journal{});
  EXPECT_EQ(textOf(bytes), header("    ", padded("0", 6)));
  EXPECT_EQ(journal::decodeJournal(bytes), journal::Journal{});
}

TEST(JournalFile, RefusesToWriteWhatWouldNotReadBack) {
  journal::Journal noYear = everyKindOfEntry();
  noYear.year.reset();
  EXPECT_THROW(journal::encodeJournal(noYear), std::invalid_argument);

  journal::Journal zero = everyKindOfEntry();
  std::get<journal::ActivityEntry>(zero.days[0].entries[2]).minutesMilli = 0;
  EXPECT_THROW(journal::encodeJournal(zero), std::invalid_argument);

  journal::Journal leap = everyKindOfEntry();
  leap.year = 2023;  // day 366 is not a day of it
  EXPECT_THROW(journal::encodeJournal(leap), std::invalid_argument);

  journal::Journal order = everyKindOfEntry();
  std::swap(order.days[0], order.days[1]);
  EXPECT_THROW(journal::encodeJournal(order), std::invalid_argument);
}

// A change of one day from the bytes of the journal gives the bytes that
// encoding the whole changed journal gives.
TEST(JournalFile, AOneDayChangeFromTheBytesEqualsTheWholeEncoding) {
  const journal::Entry weight = journal::WeightEntry{80000};
  const journal::DayHeader kHeader{1800, journal::RestingSource::Rda, 2500, 1300};
  struct Change {
    const char* name;
    journal::Journal before;
    journal::Day day;
  };
  const journal::Journal empty{2024, {}};
  for (const Change& c :
       {Change{"a day replaced", everyKindOfEntry(), {60, kHeader, {weight}}},
        Change{"a day put between", everyKindOfEntry(), {30, kHeader, {weight}}},
        Change{"the first day replaced", everyKindOfEntry(), {1, kHeader, {weight}}},
        Change{"a day taken out", everyKindOfEntry(), {60, kHeader, {}}},
        Change{"the last day taken out", everyKindOfEntry(), {366, kHeader, {}}},
        Change{"the first day of a journal", empty, {100, kHeader, {weight}}},
        Change{"a day of none taken out", everyKindOfEntry(), {31, kHeader, {}}}}) {
    SCOPED_TRACE(c.name);
    journal::Journal after = c.before;
    journal::putDay(after, c.day);
    after.year = 2024;
    EXPECT_EQ(
        journal::encodeJournalWithDay(journal::encodeJournal(c.before), c.before, c.day, 2024),
        journal::encodeJournal(after));
  }
}

TEST(JournalFile, AOneDayChangeRefusesWhatWouldNotReadBack) {
  const journal::Journal j = everyKindOfEntry();
  const auto bytes = journal::encodeJournal(j);
  const journal::Entry weight = journal::WeightEntry{80000};
  EXPECT_THROW(journal::encodeJournalWithDay(bytes, j, {5, {}, {weight, weight}}, 2024),
               std::invalid_argument)
      << "a second weight";
  EXPECT_THROW(journal::encodeJournalWithDay(bytes, j, {5, {}, {weight}}, 2023),
               std::invalid_argument)
      << "another year";
  EXPECT_THROW(journal::encodeJournalWithDay(std::span(bytes).first(bytes.size() - kLength), j,
                                             {5, {}, {weight}}, 2024),
               std::invalid_argument)
      << "bytes of another journal";
}

// Overwrites bytes of record n (from 1) at an offset.
void patch(std::string& text, std::size_t n, std::size_t offset, const std::string& bytes) {
  formats_test::patch(text, kLength * (n - 1) + offset, bytes);
}

TEST(JournalFile, DamageIsRefusedWholeWithTheRecordNamed) {
  // Records of the good file: 1 header, 2 day 1, 3-5 its food, recipe and
  // activity, 6 day 60, 7 its totals, 8 day 366, 9 weight, 10 sleeping.
  const std::string good = textOf(journal::encodeJournal(everyKindOfEntry()));
  const std::vector<DamageCase> cases = {
      {"empty file", [](std::string& t) { t.clear(); }, 0, "shorter than its header"},
      {"partial record", [](std::string& t) { t += "0123456789"; }, 0, "not a whole number"},
      {"cut short", [](std::string& t) { t.resize(t.size() - kLength); }, 0, "cut short: 8"},
      {"over-long", [](std::string& t) { t += std::string(kLength, ' '); }, 0, "goes on past"},
      {"version", [](std::string& t) { patch(t, 1, 0, "VERSION 1.0A"); }, 1, "VERSION 1.0A"},
      {"count", [](std::string& t) { patch(t, 1, 16, "nine  "); }, 1, "is not a number"},
      {"year", [](std::string& t) { patch(t, 1, 12, "20X4"); }, 1, "not four digits"},
      {"no year", [](std::string& t) { patch(t, 1, 12, "    "); }, 1, "days but no year"},
      {"kind", [](std::string& t) { patch(t, 4, 2, "X"); }, 4, "kind letter \"X\""},
      {"unit", [](std::string& t) { patch(t, 3, 3, "Z"); }, 3, "unit letter \"Z\""},
      {"source", [](std::string& t) { patch(t, 6, 3, "?"); }, 6, "source letter \"?\""},
      {"zero amount", [](std::string& t) { patch(t, 5, 64, le32(0)); }, 5, "amount is zero"},
      {"negative grams", [](std::string& t) { patch(t, 3, 64, le32(-5)); }, 3, "below zero"},
      {"MET", [](std::string& t) { patch(t, 5, 68, le32(31000)); }, 5, "MET value"},
      {"negative value", [](std::string& t) { patch(t, 4, 72, le32(-1)); }, 4, "below zero"},
      {"control character", [](std::string& t) { patch(t, 3, 6, "\x1b"); }, 3, "control"},
      {"entry of another day", [](std::string& t) { patch(t, 7, 0, le16(61)); }, 7,
       "entry of day 61 stands in day 60"},
      {"days out of order", [](std::string& t) { patch(t, 6, 0, le16(1)); }, 6, "follows day 1"},
      {"entry before any day", [](std::string& t) { patch(t, 2, 2, "W"); }, 2, "before the first"},
      {"day without entries", [](std::string& t) { patch(t, 7, 2, "D"); }, 6, "no entries"},
      {"day beyond the year", [](std::string& t) { patch(t, 1, 12, "2023"); }, 8,
       "not a day of the journal's year"},
      {"second weight", [](std::string& t) { patch(t, 10, 2, "W"); }, 8, "second weight"},
      {"over 24 hours",
       [](std::string& t) {
         patch(t, 9, 2, "A");  // the weight becomes a nap of 73.6 minutes
         patch(t, 9, 4, "Nap");
         patch(t, 9, 68, le32(1000));
         patch(t, 10, 64, le32(1'440'000));
       },
       8, "more than 24 hours"},
      {"rest MET", [](std::string& t) { patch(t, 2, 72, le32(0)); }, 2, "rest MET"},
  };
  formats_test::expectEachDamageRefused(good, cases, journal::decodeJournal);
  // The index, which keeps no day, finds each damage as the whole decoding
  // does, in whichever day it lies.
  formats_test::expectEachDamageRefused(good, cases, journal::indexJournal);
}

TEST(JournalFile, DamagedTextsReachTheMessageEscaped) {
  std::string text = textOf(journal::encodeJournal(everyKindOfEntry()));
  patch(text, 1, 0, "\x1b[2J");
  try {
    journal::decodeJournal(bytesOf(text));
    ADD_FAILURE() << "not refused";
  } catch (const formats::DamagedFile& damage) {
    EXPECT_EQ(std::string(damage.what()).find('\x1b'), std::string::npos);
    EXPECT_NE(std::string(damage.what()).find("\\x1B[2J"), std::string::npos) << damage.what();
  }
}

TEST(JournalDays, PutDayKeepsTheOrderReplacesAndRemoves) {
  journal::Journal j = everyKindOfEntry();
  const journal::Entry weight = journal::WeightEntry{80000};
  journal::putDay(j, {30, {}, {weight}});
  journal::putDay(j, {2, {}, {weight}});
  std::vector<int> numbers;
  for (const auto& day : j.days) {
    numbers.push_back(day.number);
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 30, 60, 366}));

  journal::putDay(j, {60, {}, {weight, weight}});
  ASSERT_NE(journal::findDay(j, 60), nullptr);
  EXPECT_EQ(journal::findDay(j, 60)->entries.size(), 2u);

  journal::putDay(j, {30, {}, {}});
  EXPECT_EQ(journal::findDay(j, 30), nullptr);
  EXPECT_EQ(j.days.size(), 4u);
  journal::putDay(j, {31, {}, {}});  // nothing to take out
  EXPECT_EQ(j.days.size(), 4u);
}

TEST(JournalEntries, ProblemsOfTypedAmounts) {
  struct Case {
    journal::Entry entry;
    std::optional<journal::EntryProblem> problem;
  };
  using P = journal::EntryProblem;
  const journal::FoodEntry food{"Bread", false, journal::AmountUnit::Servings, 1000, 0, {}};
  auto grams = food;
  grams.unit = journal::AmountUnit::Grams;
  auto weighed = grams;
  weighed.servingGramsMilli = 28000;
  auto amount = [](journal::FoodEntry f, std::int64_t milli) {
    f.amountMilli = milli;
    return f;
  };
  const journal::ActivityEntry walk{"Walking", 3500, 30000};
  auto minutes = [&walk](std::int64_t milli) {
    auto a = walk;
    a.minutesMilli = milli;
    return a;
  };
  const std::vector<Case> cases = {
      {food, std::nullopt},
      {amount(food, 0), P::ZeroAmount},
      {amount(food, -500), P::NegativeAmount},
      {amount(food, journal::kMaxServingsMilli), std::nullopt},
      {amount(food, journal::kMaxServingsMilli + 1), P::AmountTooLarge},
      {grams, P::NoServingWeight},
      {amount(weighed, journal::kMaxGramsMilli), std::nullopt},
      {amount(weighed, journal::kMaxGramsMilli + 1), P::AmountTooLarge},
      {journal::FoodEntry{"", false, journal::AmountUnit::Servings, 1000, 0, {}}, P::NoName},
      {journal::FoodEntry{std::string(61, 'x'), false, journal::AmountUnit::Servings, 1000, 0, {}},
       P::NameTooLong},
      {walk, std::nullopt},
      {minutes(1'440'000), std::nullopt},
      {minutes(1'440'001), P::MinutesBeyondDay},
      {minutes(0), P::ZeroAmount},
      {journal::ActivityEntry{"Walking", 400, 30000}, P::MetOutOfRange},
      {journal::WeightEntry{journal::kMaxWeightMilli}, std::nullopt},
      {journal::WeightEntry{journal::kMaxWeightMilli + 1}, P::AmountTooLarge},
      {journal::WeightEntry{-1}, P::NegativeAmount},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(journal::entryProblem(cases[i].entry), cases[i].problem) << "case " << i;
  }
  EXPECT_EQ(journal::fittedName(std::string(58, 'a') + "  bc"), std::string(58, 'a'));
}

}  // namespace
