#include "tools/demo_diary.hpp"

#include <cmath>
#include <filesystem>

#include "formats/file_damage.hpp"
#include "formats/food_file.hpp"
#include "nutrition/day_header.hpp"
#include "nutrition/day_record.hpp"
#include "nutrition/day_shares.hpp"
#include "nutrition/exact_division.hpp"
#include "tools/activity_table_files.hpp"
#include "tools/dates.hpp"
#include "tools/demo_meals.hpp"
#include "tools/demo_random.hpp"
#include "tools/diary_file_reads.hpp"
#include "tools/shared_data.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr double kPi = 3.14159265358979;
constexpr std::int64_t kMilli = 1000;
constexpr std::int64_t kHalfServingMilli = 500;
constexpr std::int64_t kTenthMilli = 100;
constexpr int kMinuteStep = 5;
constexpr int kCaloriesSpread = 150;
constexpr int kEnoughCalories = 100;  // what the snacks may leave below the day's aim
constexpr std::size_t kMostSnacks = 5;
constexpr std::uint32_t kTreatEvery = 19;
constexpr double kWeightSwing = 1.5;  // pounds up and down, three times a year
constexpr int kWeightWobbleTenths = 5;

// The day being filled in, with the calories eaten so far.
class DayMaker {
 public:
  DayMaker(const DemoPerson& person, const nutrition::FoodCatalogue& foods,
           const formats::activities::ActivityTable& activities, journal::Day& day,
           DemoRandom& random)
      : person_(person), foods_(foods), activities_(activities), day_(day), random_(random) {}

  void meal(const DemoMeal& meal) {
    for (const DemoPortion& portion : meal) eat(portion);
  }
  void pickedMeal(const std::vector<DemoMeal>& meals) { meal(meals[random_.pick(meals.size())]); }

  // Snacks until the day's calories come near the aim.
  void snacksUpTo(int aimCalories) {
    const auto& snacks = demoMeals().snacks;
    for (std::size_t n = 0;
         n < kMostSnacks && eatenMilli_ < (aimCalories - kEnoughCalories) * kMilli; ++n) {
      pickedMeal(snacks);
    }
  }

  void activity(const DemoActivity& planned) {
    const int steps = (planned.mostMinutes - planned.fewestMinutes) / kMinuteStep;
    const int minutes =
        planned.fewestMinutes + kMinuteStep * (steps / 2 + random_.around(0, steps / 2));
    day_.entries.emplace_back(journal::ActivityEntry{
        std::string(planned.name), activityOf(planned.name).metMilli, kMilli * minutes});
  }

 private:
  void eat(const DemoPortion& portion) {
    const formats::food::Food* food = foods_.foodNumbered(portion.food);
    if (food == nullptr) {
      throw DataError("the starter foods lack food " + std::to_string(portion.food) +
                      " of the demo's meals");
    }
    std::int64_t servingsMilli = portion.servingsMilli;
    if (portion.followsAppetite) {
      // Household servings: to the nearest half, at least a half.
      servingsMilli = std::max(kHalfServingMilli,
                               nutrition::dividedToEven(servingsMilli * person_.appetiteMilli,
                                                        kMilli * kHalfServingMilli) *
                                   kHalfServingMilli);
    }
    journal::FoodEntry entry{journal::fittedName(food->name),
                             food->isRecipe,
                             journal::AmountUnit::Servings,
                             servingsMilli,
                             food->gramsMilli,
                             food->values,
                             food->number};
    eatenMilli_ += nutrition::foodShareMilli(entry, formats::kCaloriesEatenField);
    day_.entries.emplace_back(std::move(entry));
  }

  const formats::activities::Activity& activityOf(std::string_view name) const {
    for (const auto& activity : activities_.activities) {
      if (activity.name == name) return activity;
    }
    throw DataError("the shipped activity table lacks \"" + std::string(name) +
                    "\" of the demo's days");
  }

  const DemoPerson& person_;
  const nutrition::FoodCatalogue& foods_;
  const formats::activities::ActivityTable& activities_;
  journal::Day& day_;
  DemoRandom& random_;
  std::int64_t eatenMilli_ = 0;
};

// The morning's weight on the year's trend, to a tenth of a pound.
std::int64_t weightMilli(const DemoPerson& person, int year, int day, DemoRandom& random) {
  const double progress = static_cast<double>(day - 1) / (daysInYear(year) - 1);
  const double trend = person.startWeight + (person.endWeight - person.startWeight) * progress;
  const double swing = kWeightSwing * std::sin(2 * kPi * progress * 3);
  const double tenths = std::round((trend + swing) * 10) + random.around(0, kWeightWobbleTenths);
  return static_cast<std::int64_t>(tenths) * kTenthMilli;
}

person_data::FieldRecord recordOf(const ItemValues& values) {
  person_data::FieldRecord record;
  for (int field = 1; field <= kItemCount; ++field) record.field[field] = values[field];
  return record;
}

journal::Day demoDay(const DemoPerson& person, int year, int number,
                     const nutrition::FoodCatalogue& foods,
                     const formats::activities::ActivityTable& activities, DemoRandom& random) {
  const int weekday = weekdayOf(dateOfDayNumber(year, number));
  const bool weekend = weekday == kSaturday || weekday == kSunday;
  const DemoMeals& meals = demoMeals();
  const DemoRoutine& routine = *person.routine;

  journal::Day day{number, {}, {}};
  const std::int64_t weight = weightMilli(person, year, number, random);
  day.entries.emplace_back(journal::WeightEntry{weight});
  DayMaker maker(person, foods, activities, day, random);
  maker.pickedMeal(weekend ? meals.weekendBreakfasts : meals.weekdayBreakfasts);
  maker.pickedMeal(weekend ? meals.weekendLunches : meals.weekdayLunches);
  maker.pickedMeal(meals.dinners);
  if (random.oneIn(kTreatEvery)) maker.pickedMeal(meals.treats);
  maker.snacksUpTo(
      random.around(weekend ? person.weekendEaten : person.weekdayEaten, kCaloriesSpread));
  maker.activity(routine.sleep);
  const auto& active = weekday == kSaturday
                           ? routine.saturday
                           : (weekday == kSunday ? routine.sunday : routine.weekday);
  for (const DemoActivity& planned : active) maker.activity(planned);

  day.header = nutrition::dayHeaderFor({recordOf(person.manual), recordOf(person.rda)},
                                       formats::config::WeightUnit::Pounds, weight);
  return day;
}

}  // namespace

DemoDiary demoDiary(const DemoPerson& person, int year, const nutrition::FoodCatalogue& foods,
                    const formats::activities::ActivityTable& activities) {
  DemoDiary diary;
  diary.journal.year = year;
  DemoRandom random(person.seed + static_cast<std::uint32_t>(year));
  for (int number = 1; number <= daysInYear(year); ++number) {
    journal::Day day = demoDay(person, year, number, foods, activities, random);
    const nutrition::DayResult result = nutrition::computeDay(day, {});
    if (!result.fits()) {
      throw DataError("the demo's day " + std::to_string(number) + " does not fit a day record");
    }
    diary.records.push_back(result.record);
    diary.journal.days.push_back(std::move(day));
  }
  return diary;
}

nutrition::FoodCatalogue shippedStarterFoods(const platform::Settings& settings) {
  const std::filesystem::path shipped = sharedDataDirectory(settings) / "foods";
  nutrition::FoodCatalogue foods;
  std::error_code error;
  if (!settings.programDirectory.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(shipped, error)) {
      const auto number = formats::food::fileNumberOfName(entry.path().filename().string());
      if (!number) continue;
      const auto bytes = readDiaryFile(entry.path(), formats::food::kLargestFileSize + 1);
      if (!foods.addFile(*number, bytes)) {
        throw DataError("the starter food file " + entry.path().string() + " is damaged");
      }
    }
  }
  if (foods.foodCount() == 0) {
    throw DataError("the demo's meals are made of the starter food files, which are not in " +
                    shipped.string() + ": NUMOLOG is not installed completely");
  }
  return foods;
}

formats::activities::ActivityTable shippedActivities(const platform::Settings& settings) {
  const std::filesystem::path shipped = shippedActivityTablePath(settings);
  std::error_code missing;
  if (!std::filesystem::is_regular_file(shipped, missing)) {
    throw DataError("the shipped activity table " + shipped.string() +
                    " is missing: NUMOLOG is not installed completely");
  }
  try {
    return formats::activities::decodeActivityTable(
        readDiaryFile(shipped, activityTableLimitBytes()));
  } catch (const formats::DamagedFile& damage) {
    throw DataError("the shipped activity table " + shipped.string() +
                    " is damaged: " + damage.reason());
  }
}

}  // namespace tools
