// demo: a complete installation that check accepts, with plausible days.
#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "formats/journal_file.hpp"
#include "nutrition/day_record.hpp"
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

class DemoTest : public ToolTest {};

struct DayStats {
  double weekdayEaten = 0, weekendEaten = 0;
  int weekdays = 0, weekends = 0;
  int minWeight = 100000, maxWeight = -100000;
  int firstWeight = 0, lastWeight = 0;
  int emptyDays = 0;
};

// 2024 begins on a Monday: day d is a Saturday or Sunday when (d - 1) % 7 is 5 or 6.
DayStats statsOf(const std::vector<std::uint8_t>& bytes, int days) {
  DayStats s;
  for (int d = 1; d <= days; ++d) {
    const std::string record = recordText(bytes, kDataRecord, static_cast<std::size_t>(d));
    const int eaten = fieldOf(record, 4), weight = fieldOf(record, 3);
    if (eaten == 0) ++s.emptyDays;
    const bool weekend = (d - 1) % 7 >= 5;
    (weekend ? s.weekendEaten : s.weekdayEaten) += eaten;
    ++(weekend ? s.weekends : s.weekdays);
    s.minWeight = std::min(s.minWeight, weight);
    s.maxWeight = std::max(s.maxWeight, weight);
    if (d <= 7) s.firstWeight += weight;
    if (d > days - 7) s.lastWeight += weight;
  }
  s.weekdayEaten /= s.weekdays;
  s.weekendEaten /= s.weekends;
  s.firstWeight /= 7;
  s.lastWeight /= 7;
  return s;
}

TEST_F(DemoTest, WritesAnInstallationThatCheckAccepts) {
  const auto written = ok({"demo", dir.string(), "--year", "2024"});
  EXPECT_NE(written.out.find("DEMO"), std::string::npos);
  const auto checked = ok({"check", dir.string()});
  EXPECT_NE(checked.out.find("ok: 2 persons"), std::string::npos) << checked.out;

  const auto config = fileBytes(dir / "NM2-FIG.CNF");
  EXPECT_EQ(recordText(config, 68, 1).substr(58, 8), padded("ALEX", 8));
  EXPECT_EQ(recordText(config, 68, 2).substr(50, 16), storedPasswordOf("MASTER") + padded("Y", 8));
  EXPECT_EQ(recordText(config, 68, 4), padded("PEOPLE\\", 68));
  const auto personnel = fileBytes(dir / "PEOPLE" / "DIETPRS.PRS");
  EXPECT_EQ(recordText(personnel, 68, 2).substr(50, 16),
            storedPasswordOf("DEMO") + padded("ALEX", 8));
  EXPECT_EQ(recordText(personnel, 68, 3).substr(50, 16), storedPasswordOf("") + padded("KIM", 8));
}

TEST_F(DemoTest, DaysArePlausibleWithDifferentWeekendsAndAWeightTrend) {
  ok({"demo", dir.string(), "--year", "2024"});
  for (const std::string person : {"ALEX", "KIM"}) {
    SCOPED_TRACE(person);
    const auto bytes = fileBytes(dir / "PEOPLE" / (person + ".PRS"));
    ASSERT_EQ(bytes.size(), 372 * kDataRecord);
    const DayStats s = statsOf(bytes, 366);
    EXPECT_EQ(s.emptyDays, 0);
    EXPECT_GT(std::abs(s.weekendEaten - s.weekdayEaten), 150.0);
    EXPECT_GT(s.minWeight, 90);
    EXPECT_LT(s.maxWeight, 260);
    EXPECT_GE(std::abs(s.lastWeight - s.firstWeight), 2) << "the weight moves over the year";
    for (int d : {1, 100, 366}) {
      const std::string record = recordText(bytes, kDataRecord, static_cast<std::size_t>(d));
      for (int k = 2; k <= 24; ++k) {
        EXPECT_GT(fieldOf(record, k), 0) << "day " << d << " field " << k;
      }
    }
    for (std::size_t n : {367u, 371u}) {
      const std::string record = recordText(bytes, kDataRecord, n);
      EXPECT_GT(fieldOf(record, 1), 1000) << "calorie needs";
      EXPECT_GT(fieldOf(record, 4), 90) << "ideal weight";
      EXPECT_GT(fieldOf(record, 24), 0);
    }
  }
  // ALEX is losing weight.
  const DayStats alex = statsOf(fileBytes(dir / "PEOPLE" / "ALEX.PRS"), 366);
  EXPECT_LT(alex.lastWeight, alex.firstWeight - 8);
}

// 2024 begins on a Monday: day d is a Saturday when (d - 1) % 7 is 5.
TEST_F(DemoTest, TheDaysComeFromADiaryOfMealsAndActivities) {
  namespace journal = formats::journal;
  ok({"demo", dir.string(), "--year", "2024"});
  for (const std::string person : {"ALEX", "KIM"}) {
    SCOPED_TRACE(person);
    const auto kept = journal::decodeJournal(fileBytes(dir / "PEOPLE" / (person + ".JRN")));
    EXPECT_EQ(kept.year, 2024);
    ASSERT_EQ(kept.days.size(), 366u);
    const auto data = fileBytes(dir / "PEOPLE" / (person + ".PRS"));
    std::set<std::int32_t> foods;
    for (const journal::Day& day : kept.days) {
      int eaten = 0;
      int activities = 0;
      int weights = 0;
      for (const journal::Entry& entry : day.entries) {
        if (const auto* food = std::get_if<journal::FoodEntry>(&entry)) {
          ++eaten;
          foods.insert(food->foodNumber);
          EXPECT_EQ(food->amountMilli % 500, 0) << "household servings, to the half";
        }
        if (std::holds_alternative<journal::ActivityEntry>(entry)) ++activities;
        if (std::holds_alternative<journal::WeightEntry>(entry)) ++weights;
      }
      EXPECT_GE(eaten, 9) << "day " << day.number << ": breakfast, lunch and dinner";
      EXPECT_GE(activities, 3) << "day " << day.number << ": sleep and the day's doings";
      EXPECT_EQ(weights, 1) << "day " << day.number;
      // The day record is the day computed, as nm2-data check verifies.
      const std::string record =
          recordText(data, kDataRecord, static_cast<std::size_t>(day.number));
      const auto computed = nutrition::computeDay(day, {}).record;
      for (int k = 1; k <= 24; ++k) EXPECT_EQ(fieldOf(record, k), computed.field[k]) << k;
    }
    EXPECT_GT(foods.size(), 30u) << "a varied diet";
    const auto& saturday = kept.days[5].entries;  // 6 January 2024
    EXPECT_TRUE(std::any_of(saturday.begin(), saturday.end(), [](const journal::Entry& entry) {
      const auto* activity = std::get_if<journal::ActivityEntry>(&entry);
      return activity && activity->metMilli >= 3800;
    })) << "a sport or the garden at the weekend";
  }
}

TEST_F(DemoTest, IsDeterministicAndTakesTheYearOfTheSystemDate) {
  ok({"demo", dir.string()});  // today is 2024-06-15 in the fixture
  const auto first = fileBytes(dir / "PEOPLE" / "ALEX.PRS");
  EXPECT_NE(recordText(first, kDataRecord, 366), std::string(kDataRecord, '\0')) << "2024 is leap";
  const auto firstJournal = fileBytes(dir / "PEOPLE" / "ALEX.JRN");
  ok({"demo", dir.string(), "--force", "--year", "2024"});
  EXPECT_EQ(fileBytes(dir / "PEOPLE" / "ALEX.PRS"), first);
  EXPECT_EQ(fileBytes(dir / "PEOPLE" / "ALEX.JRN"), firstJournal);

  ok({"demo", dir.string(), "--force", "--year", "2023"});
  const auto other = fileBytes(dir / "PEOPLE" / "ALEX.PRS");
  EXPECT_EQ(recordText(other, kDataRecord, 366), std::string(kDataRecord, '\0'))
      << "2023 has 365 days";
}

TEST_F(DemoTest, RefusesToReplaceAnyFileWithoutForce) {
  fs::create_directories(dir / "PEOPLE");
  writeFile(dir / "PEOPLE" / "KIM.PRS", "mine");
  EXPECT_EQ(run({"demo", dir.string()}).status, tools::kExitDataError);
  EXPECT_EQ(fileText(dir / "PEOPLE" / "KIM.PRS"), "mine");
  EXPECT_FALSE(fs::exists(dir / "PEOPLE" / "ALEX.PRS")) << "nothing is written";
  EXPECT_FALSE(fs::exists(dir / "NM2-FIG.CNF"));
}

TEST_F(DemoTest, ThePasswordsOfTheDemoOpenItsPersons) {
  ok({"demo", dir.string(), "--year", "2024"});
  passwords.answers = {"demo"};
  EXPECT_NE(ok({"export", dir.string(), "ALEX", "--to", "3"}).out.find("\n3,"), std::string::npos);
  passwords.answers = {""};
  ok({"export", dir.string(), "KIM", "--to", "3"});
  passwords.answers = {"MASTER"};
  ok({"export", dir.string(), "ALEX", "--requirements"});
  passwords.answers = {""};
  EXPECT_EQ(run({"export", dir.string(), "ALEX"}).status, tools::kExitDataError);
}

}  // namespace
}  // namespace tools_test
