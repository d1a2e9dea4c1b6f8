// Item 6, the day: its entries with the calories each adds, its totals
// beside the Manual and RDA requirements with the percentages, and an
// entry changed or removed, the day record following at once.
#include <variant>

#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

const journal::DayHeader kHeader{kRestingCalories, journal::RestingSource::Rda, kCalorieNeeds,
                                 1300};

journal::FoodEntry oatmeal(std::int64_t servingsMilli) {
  journal::FoodEntry food{"Oatmeal, cooked", false,   journal::AmountUnit::Servings,
                          servingsMilli,     234'000, {},
                          kOatmeal};
  food.perServing[4] = 166'000;
  food.perServing[5] = 5'940;
  return food;
}

// A day as the diary wrote it: oatmeal, a walk, the weight; its record
// computed by hand (249 eaten; 196.875 + 2266.875 used; 181.5 to 182).
class DayScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    run.installStandard();
    run.writeJournal("JOHN",
                     {kYear,
                      {{kToday,
                        kHeader,
                        {oatmeal(1500), journal::ActivityEntry{"Walking, 3 mph", 3500, 45000},
                         journal::WeightEntry{181500}}}}});
    DataFile data = johnsData();
    data.field(kToday, 1, kCalorieNeeds).field(kToday, 2, 2464).field(kToday, 3, 182);
    data.field(kToday, 4, 249).field(kToday, 5, 9);
    run.writeData("JOHN", data);
  }
  DiaryRun run;
};

TEST_F(DayScreen, ShowsEachEntryWithTheCaloriesItAdds) {
  script(run.keys(), {"6"});
  run.run();
  EXPECT_EQ(run.row(1), std::string(19, ' ') + "The Day's Entries");
  EXPECT_EQ(run.row(4),
            " No Entry" + std::string(33, ' ') + "Amount" + std::string(13, ' ') + "Eaten    Used");
  EXPECT_EQ(run.row(5), "  1 Oatmeal, cooked" + std::string(23, ' ') + "1.5 servings" +
                            std::string(9, ' ') + "249");
  EXPECT_EQ(run.row(6).substr(0, 58),
            "  2 Walking, 3 mph" + std::string(24, ' ') + "45 minutes" + std::string(6, ' '));
  EXPECT_TRUE(run.row(6).ends_with(" 197")) << run.row(6);
  EXPECT_TRUE(run.row(7).starts_with("  3 The day's weight")) << run.row(7);
  EXPECT_NE(run.row(7).find("181.5 LB"), std::string::npos);
  EXPECT_TRUE(run.row(8).starts_with("    The rest of the day, 1.3 MET")) << run.row(8);
  EXPECT_NE(run.row(8).find("1395 minutes"), std::string::npos);
  EXPECT_TRUE(run.row(8).ends_with(" 2267")) << run.row(8);
  EXPECT_TRUE(run.row(21).starts_with("    The day's record")) << run.row(21);
  EXPECT_TRUE(run.row(21).ends_with("249    2464")) << run.row(21);
}

TEST_F(DayScreen, ShowsTheTotalsBesideTheRequirementsWithPercentages) {
  script(run.keys(), {"6", "t"});
  run.run();
  EXPECT_EQ(run.row(2), "ITEM                          Today    Manual     %       RDA     %");
  // 249 of 2200 (11%) and of 2500 (10%); 182 of the ideal 165 and 170.
  EXPECT_EQ(run.row(3), "Daily Calories                  249      2200   11%      2500   10%");
  EXPECT_EQ(run.row(4), "Weight                          182       165  110%       170  107%");
  EXPECT_EQ(run.row(5), "Calories expended              2464");
  EXPECT_EQ(run.row(6), "Protein ----------------(G        9        60   15%        56   16%");
  EXPECT_EQ(run.row(25).substr(0, 27), "VIT. D **---------------(IU");
}

TEST_F(DayScreen, AnEntryShowsWhatItAddsToEachItem) {
  script(run.keys(), {"6", "1\r"});
  run.run();
  EXPECT_EQ(run.row(4), " Oatmeal, cooked");
  EXPECT_EQ(run.row(5), " 1.5 servings (351 g)");
  EXPECT_EQ(run.row(8),
            " Calories eaten                   249    Sodium (Mg)                        0");
  EXPECT_EQ(run.row(9).substr(0, 40), " Protein (G)                     8.91   ");
}

TEST_F(DayScreen, AnAmountIsChangedAndTheRecordFollows) {
  script(run.keys(), {"6", "1\r", "c", "\r", "2\r"});
  run.run();
  EXPECT_EQ(run.message(), "Entry 1 is changed");
  const journal::Journal kept = run.journalOf();
  EXPECT_EQ(std::get<journal::FoodEntry>(kept.days.at(0).entries.at(0)).amountMilli, 2000);
  EXPECT_EQ(kept.days.at(0).entries.size(), 3u);
  EXPECT_EQ(run.dayRecord(kToday).field[4], 332);
}

// At the question of the unit a number typed at once is the start of the
// amount in the unit offered (the entry's own); S and G choose, Enter keeps.
struct AmountChange {
  const char* what;
  journal::AmountUnit unitBefore;
  std::vector<Key> keys;  // after C
  std::string unitPrompt;
  journal::AmountUnit unit;
  std::int64_t amountMilli;
  friend void PrintTo(const AmountChange& c, std::ostream* os) { *os << c.what; }
};

class AmountChanged : public DayScreen, public ::testing::WithParamInterface<AmountChange> {};

TEST_P(AmountChanged, InTheUnitTyped) {
  const AmountChange& c = GetParam();
  journal::FoodEntry food = oatmeal(1500);
  food.unit = c.unitBefore;
  if (c.unitBefore == journal::AmountUnit::Grams) food.amountMilli = 351'000;
  run.writeJournal("JOHN", {kYear, {{kToday, kHeader, {food}}}});
  std::vector<Key> keys{"6", "1\r", "c"};
  script(run.keys(), keys);
  run.run();
  EXPECT_EQ(run.row(20), c.unitPrompt) << run.dump();

  keys.insert(keys.end(), c.keys.begin(), c.keys.end());
  script(run.keys(), keys);
  run.run();
  EXPECT_EQ(run.message(), "Entry 1 is changed") << run.dump();
  const journal::FoodEntry changed =
      std::get<journal::FoodEntry>(run.journalOf().days.at(0).entries.at(0));
  EXPECT_EQ(changed.unit, c.unit);
  EXPECT_EQ(changed.amountMilli, c.amountMilli);
}

constexpr auto kServings = journal::AmountUnit::Servings;
constexpr auto kGrams = journal::AmountUnit::Grams;
const std::string kOfferServings = " In servings or in grams?  S or G (Enter: servings)";
const std::string kOfferGrams = " In servings or in grams?  S or G (Enter: grams)";

INSTANTIATE_TEST_SUITE_P(
    Keys, AmountChanged,
    ::testing::Values(
        AmountChange{
            "DigitStartsServings", kServings, {"2", "\r"}, kOfferServings, kServings, 2000},
        AmountChange{"DigitAndDecimals", kServings, {"2", ".5\r"}, kOfferServings, kServings, 2500},
        AmountChange{"PointFirst", kServings, {".", "5\r"}, kOfferServings, kServings, 500},
        AmountChange{"DigitTakenBack", kServings, {"1", "\b3\r"}, kOfferServings, kServings, 3000},
        AmountChange{"DigitStartsGrams", kGrams, {"4", "0\r"}, kOfferGrams, kGrams, 40'000},
        AmountChange{"EnterKeepsGrams", kGrams, {"\r", "50\r"}, kOfferGrams, kGrams, 50'000},
        AmountChange{"SFromGrams", kGrams, {"s", "2\r"}, kOfferGrams, kServings, 2000},
        AmountChange{"GFromServings", kServings, {"g", "300\r"}, kOfferServings, kGrams, 300'000}),
    [](const auto& p) { return std::string(p.param.what); });

// "1,5" would be taken for 15: the comma is answered on row 24 as soon as
// it is typed.
TEST_F(DayScreen, ACommaInTheAmountSaysDecimalsAreWrittenWithAPoint) {
  script(run.keys(), {"6", "1\r", "c", "\r", "1,"});
  run.run();
  EXPECT_EQ(run.row(24), "Decimals are written with a point: 1.5, not 1,5") << run.dump();
  EXPECT_EQ(run.row(22), " Servings eaten: 1");
}

TEST_F(DayScreen, AfterAChangeTheNextChoiceIsTypedBehindThePrompt) {
  // The message of the change stands on row 24; the number typed next is
  // echoed after the prompt, where it was typed before, not into it.
  const std::string prompt =
      " Number of an entry to change or remove, T the totals, Enter returns:";
  script(run.keys(), {"6", "1\r", "c", "\r", "2\r", "3"});
  run.run();
  EXPECT_EQ(run.message(), "Entry 1 is changed");
  EXPECT_EQ(run.row(22), prompt + " 3");

  script(run.keys(), {"6", "3"});
  run.run();
  EXPECT_EQ(run.row(22), prompt + " 3");
}

TEST_F(DayScreen, AnEntryIsRemovedAndTheLastOneEmptiesTheDay) {
  script(run.keys(), {"6", "2\r", "r", "y"});
  run.run();
  EXPECT_EQ(run.message(), "Entry 2 is removed");
  EXPECT_EQ(run.journalOf().days.at(0).entries.size(), 2u);
  EXPECT_EQ(run.dayRecord(kToday).field[2], 2340) << "24 hours of rest";

  script(run.keys(), {"6", "1\r", "r", "n", "1\r", "r", "y", "1\r", "r", "y"});
  run.run();
  EXPECT_TRUE(run.journalOf().days.empty());
  const person_data::FieldRecord day = run.dayRecord(kToday);
  for (int field = 1; field <= 24; ++field) EXPECT_EQ(day.field[field], 0) << field;
}

TEST_F(DayScreen, TheEntriesArePagedWithPgDn) {
  journal::Day full{kToday, kHeader, {}};
  for (int n = 1; n <= 20; ++n) full.entries.emplace_back(oatmeal(std::int64_t{1000} * n));
  run.writeJournal("JOHN", {kYear, {full}});
  script(run.keys(), {"6", NamedKey::PgDn});
  run.run();
  EXPECT_EQ(run.row(3), " Page 2 of 2  (PgUp, PgDn)");
  EXPECT_TRUE(run.row(5).starts_with(" 16 Oatmeal")) << run.row(5);
  EXPECT_TRUE(run.row(10).starts_with("    The rest of the day")) << run.row(10);
}

class EnteredTotals : public ::testing::Test {
 protected:
  void SetUp() override {
    run.installStandard();
    DataFile data = johnsData();
    data.field(kToday, 2, 2800).field(kToday, 3, 180).field(kToday, 4, 2000).field(kToday, 5, 70);
    run.writeData("JOHN", data);
  }
  DiaryRun run;
};

TEST_F(EnteredTotals, AnImportedDayIsOneEntryThatFoodsAddTo) {
  script(run.keys(), {"6"});
  run.run();
  EXPECT_TRUE(run.row(5).starts_with("  1 Entered totals")) << run.row(5);
  EXPECT_TRUE(run.row(5).ends_with("2000    2800")) << run.row(5);
  EXPECT_EQ(run.row(6), "") << "entered totals have no rest of the day";

  script(run.keys(), foodInServings("oat", "1"));
  run.run();
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.at(0).entries.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<journal::TotalsEntry>(kept.days[0].entries[0]));
  const person_data::FieldRecord day = run.dayRecord(kToday);
  EXPECT_EQ(day.field[4], 2166);
  EXPECT_EQ(day.field[2], 2800);
  EXPECT_EQ(day.field[3], 180);
}

TEST_F(EnteredTotals, AValueOfThemIsChanged) {
  script(run.keys(), {"6", "1\r", "c", "4\r", "2100\r"});
  run.run();
  EXPECT_EQ(run.message(), "Entry 1 is changed");
  EXPECT_EQ(run.dayRecord(kToday).field[4], 2100);
  EXPECT_EQ(run.dayRecord(kToday).field[2], 2800);
}

TEST_F(EnteredTotals, RemovedTheyLeaveTheDayEmpty) {
  script(run.keys(), {"6", "1\r", "r", "y"});
  run.run();
  EXPECT_EQ(run.dayRecord(kToday).field[4], 0);
  EXPECT_EQ(run.dayRecord(kToday).field[2], 0);
}

}  // namespace
}  // namespace din_test
