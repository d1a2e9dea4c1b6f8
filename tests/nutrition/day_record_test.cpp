// The day record computed from a day of the journal, against totals worked
// out by hand (the arithmetic stands beside each case).
#include "nutrition/day_record.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nutrition/shown_day.hpp"

namespace {

namespace journal = formats::journal;
using formats::person_data::FieldRecord;

// Resting 1800 kcal a day (75 an hour), calorie needs 2500, rest MET 1.3.
const journal::DayHeader kHeader{1800, journal::RestingSource::Rda, 2500, 1300};

journal::FoodEntry food(const std::string& name, std::int64_t servingsMilli,
                        const std::map<int, std::int64_t>& perServing) {
  journal::FoodEntry entry{name, false, journal::AmountUnit::Servings, servingsMilli, 0, {}};
  for (const auto& [field, milli] : perServing) {
    entry.perServing[field] = milli;
  }
  return entry;
}

journal::FoodEntry inGrams(journal::FoodEntry entry, std::int64_t gramsMilli,
                           std::int64_t servingGramsMilli) {
  entry.unit = journal::AmountUnit::Grams;
  entry.amountMilli = gramsMilli;
  entry.servingGramsMilli = servingGramsMilli;
  return entry;
}

journal::FoodEntry recipe(journal::FoodEntry entry) {
  entry.recipe = true;
  return entry;
}

FieldRecord recordOf(const std::map<int, int>& fields) {
  FieldRecord record;
  for (const auto& [field, value] : fields) {
    record.field[field] = static_cast<std::int16_t>(value);
  }
  return record;
}

struct Case {
  std::string name;
  journal::Day day;
  FieldRecord before;
  std::map<int, int> expected;  // every field not named is 0
  std::vector<int> unfit = {};
  bool beyondDay = false;
};

std::vector<Case> cases() {
  return {
      {"foods in servings and in grams",
       {5,
        kHeader,
        {food("Oatmeal", 1500, {{4, 166000}, {5, 5940}, {18, 180}}),
         inGrams(food("Milk", 0, {{4, 149000}, {12, 276000}, {24, 124000}}), 300000, 244000)}},
       recordOf({{3, 181}, {27, 77}}),
       // kcal 1.5 x 166 = 249 + 149 x 300/244 = 183.197: 432.197; protein
       // 8.91; thiamine 0.27; calcium 339.344; vitamin D 152.459. No
       // activity: 24 h of rest at 75 x 1.3 = 2340. Weight and field 27
       // stay as recorded.
       {{1, 2500}, {2, 2340}, {3, 181}, {4, 432}, {5, 9}, {12, 339}, {24, 152}, {27, 77}}},
      {"a recipe and an activity",
       {6,
        kHeader,
        {recipe(food("Vegetable soup", 2000, {{4, 85500}, {16, 870000}, {22, 3250}})),
         journal::ActivityEntry{"Walking, 3 mph", 3500, 45000}}},
       {},
       // kcal 171; sodium 1740; fiber 6.5 goes to the even 6. Walking 75 x
       // 3.5 x 0.75 h = 196.875, the other 23.25 h at 75 x 1.3 = 2266.875:
       // 2463.75 used.
       {{1, 2500}, {2, 2464}, {4, 171}, {16, 1740}, {22, 6}}},
      {"halves go to the even neighbour",
       {7,
        {1440, journal::RestingSource::Manual, 2000, 1000},
        {journal::ActivityEntry{"Stretching", 2000, 500}, journal::WeightEntry{80500}}},
       recordOf({{3, 79}}),
       // 60 an hour: half a minute at MET 2 is 1, 1439.5 minutes at MET 1
       // are 1439.5: 1440.5 used, rounded to 1440. Weight 80.5 to 80.
       {{1, 2000}, {2, 1440}, {3, 80}}},
      {"activities over the whole day leave no rest",
       {8,
        kHeader,
        {journal::ActivityEntry{"Sleeping", 950, 480000},
         journal::ActivityEntry{"Desk work", 1500, 960000}}},
       {},
       // 75 x 0.95 x 8 = 570 and 75 x 1.5 x 16 = 1800.
       {{1, 2500}, {2, 2370}}},
      {"entered totals with a food, an activity and a weight",
       {9,
        kHeader,
        {journal::TotalsEntry{{0, 2600, 2900, 180, 2000, 70}},
         food("Cookie", 1000, {{4, 250400}, {5, 3600}}),
         journal::ActivityEntry{"Walking, 3 mph", 3500, 30000}, journal::WeightEntry{178500}}},
       recordOf({{3, 180}}),
       // No rest beside entered totals: 2900 + 75 x 3.5 x 0.5 = 3031.25.
       // Eaten 2000 + 250.4; protein 73.6; the weight entry (178.5, to the
       // even 178) wins over the totals' 180.
       {{1, 2600}, {2, 3031}, {3, 178}, {4, 2250}, {5, 74}}},
      {"a total that does not fit 16 bits",
       {10, kHeader, {food("Soy sauce", 2000, {{16, 20000000}})}},
       {},
       // 2 x 20000 mg of sodium = 40000: held at 32767 and reported.
       {{1, 2500}, {2, 2340}, {16, 32767}},
       {16}},
      {"a day without entries is empty",
       {11, kHeader, {}},
       recordOf({{2, 2000}, {3, 180}, {4, 1900}, {27, 5}}),
       {{27, 5}}},
      {"activities beyond the day",
       {12,
        kHeader,
        {journal::ActivityEntry{"Hiking", 6000, 900000},
         journal::ActivityEntry{"Driving", 2500, 600000}}},
       {},
       // 75 x 6 x 15 = 6750 and 75 x 2.5 x 10 = 1875; no rest.
       {{1, 2500}, {2, 8625}},
       {},
       true},
  };
}

TEST(DayRecord, TotalsOfHandComputedDays) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const nutrition::DayResult result = nutrition::computeDay(c.day, c.before);
    for (int field = 1; field <= formats::person_data::kFieldCount; ++field) {
      const auto expected = c.expected.find(field);
      EXPECT_EQ(result.record.field[field], expected == c.expected.end() ? 0 : expected->second)
          << "field " << field;
    }
    EXPECT_EQ(result.unfitFields, c.unfit);
    EXPECT_EQ(result.activitiesBeyondDay, c.beyondDay);
    EXPECT_EQ(result.fits(), c.unfit.empty() && !c.beyondDay);
  }
}

TEST(DayRecord, AnImportedDayShownAsEnteredTotalsGivesItsRecordBack) {
  FieldRecord imported;
  for (int field = 1; field <= formats::person_data::kFieldCount; ++field) {
    imported.field[field] = static_cast<std::int16_t>(field * 101 - 1500);  // negative ones too
  }
  const journal::Day day = nutrition::shownDay(journal::Journal{}, 40, imported, kHeader);
  ASSERT_EQ(day.entries.size(), 1u);
  ASSERT_TRUE(std::holds_alternative<journal::TotalsEntry>(day.entries[0]));
  EXPECT_EQ(nutrition::computeDay(day, imported).record.field, imported.field);
}

TEST(ShownDay, TheJournalsDayOrTheRecordsTotalsOrNothing) {
  journal::Journal kept;
  kept.year = 1990;
  journal::putDay(kept, {40, kHeader, {journal::WeightEntry{150000}}});
  const FieldRecord record = recordOf({{4, 2100}});

  EXPECT_EQ(nutrition::shownDay(kept, 40, record, {}), kept.days[0]);
  const journal::Day imported = nutrition::shownDay(kept, 41, record, kHeader);
  EXPECT_EQ(imported.header, kHeader);
  ASSERT_EQ(imported.entries.size(), 1u);
  EXPECT_EQ(std::get<journal::TotalsEntry>(imported.entries[0]).field[4], 2100);
  EXPECT_TRUE(nutrition::shownDay(kept, 42, FieldRecord{}, kHeader).entries.empty());
  EXPECT_TRUE(nutrition::shownDay(kept, 43, recordOf({{30, 9}}), kHeader).entries.empty());
}

}  // namespace
