// What the demo persons eat and do: meals of the starter foods (by their
// lasting numbers, the USDA database's NDB numbers) in household servings,
// and the activities of a weekday, a Saturday and a Sunday from the shipped
// activity table (by name), with the range of their minutes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tools {

struct DemoPortion {
  std::int32_t food = 0;           // a starter food's number
  std::int64_t servingsMilli = 0;  // for an appetite of 1
  bool followsAppetite = true;     // drinks and spreads stay as they are
};
using DemoMeal = std::vector<DemoPortion>;

struct DemoMeals {
  std::vector<DemoMeal> weekdayBreakfasts;
  std::vector<DemoMeal> weekendBreakfasts;
  std::vector<DemoMeal> weekdayLunches;
  std::vector<DemoMeal> weekendLunches;
  std::vector<DemoMeal> dinners;
  std::vector<DemoMeal> treats;  // a party, a holiday meal
  std::vector<DemoMeal> snacks;  // one portion each, until the day's calories are reached
};
const DemoMeals& demoMeals();

struct DemoActivity {
  std::string_view name;  // as the shipped table names it
  int fewestMinutes = 0;
  int mostMinutes = 0;  // drawn in steps of five minutes
};

struct DemoRoutine {
  DemoActivity sleep;
  std::vector<DemoActivity> weekday;
  std::vector<DemoActivity> saturday;
  std::vector<DemoActivity> sunday;
};

// An office worker who walks and cycles or plays tennis at the weekend.
const DemoRoutine& officeRoutine();
// Someone at home who walks the dog, gardens and swims at the weekend.
const DemoRoutine& homeRoutine();

}  // namespace tools
