#include "tools/demo_meals.hpp"

namespace tools {
namespace {

// Starter foods by NDB number (data/foods/selection.csv).
enum Food : std::int32_t {
  kButter = 1001,
  kCheddar = 1009,
  kMozzarella = 1026,
  kMilk = 1077,
  kYogurt = 1117,
  kScrambledEgg = 1132,
  kMayonnaise = 4025,
  kChicken = 5064,
  kChickenNoodleSoup = 6419,
  kTomatoSoup = 6559,
  kMarinara = 6931,
  kHam = 7029,
  kTurkeyBreast = 7081,
  kCheerios = 8013,
  kOatmeal = 8121,
  kApple = 9003,
  kBanana = 9040,
  kGrapes = 9132,
  kOrange = 9200,
  kOrangeJuice = 9206,
  kStrawberries = 9316,
  kPork = 10009,
  kGreenBeans = 11053,
  kBroccoli = 11091,
  kCarrot = 11124,
  kLettuce = 11252,
  kTomatoes = 11529,
  kPotato = 11674,
  kAlmonds = 12061,
  kBeer = 14003,
  kWine = 14096,
  kCoffee = 14209,
  kTea = 14355,
  kCod = 15016,
  kTuna = 15121,
  kSalmon = 15237,
  kPeanuts = 16087,
  kPeanutButter = 16098,
  kWheatBread = 18064,
  kWhiteBread = 18069,
  kWholeWheatBread = 18075,
  kCake = 18101,
  kCookies = 18158,
  kCrackers = 18228,
  kPancakes = 18293,
  kIceCream = 19095,
  kHoney = 19296,
  kJam = 19297,
  kChips = 19411,
  kBrownRice = 20037,
  kSpaghetti = 20121,
  kWhiteRice = 20345,
  kPizza = 21224,
  kHamburger = 21107,
  kGroundBeef = 23573,
};

constexpr std::int64_t kHalf = 500;
constexpr std::int64_t kOne = 1000;
constexpr std::int64_t kOneAndAHalf = 1500;
constexpr std::int64_t kTwo = 2000;
constexpr std::int64_t kThree = 3000;
constexpr std::int64_t kSix = 6000;

// A portion that follows the person's appetite, and one that does not (a
// drink, a spread).
DemoPortion served(std::int32_t number, std::int64_t servingsMilli) {
  return {number, servingsMilli, true};
}
DemoPortion fixed(std::int32_t number, std::int64_t servingsMilli) {
  return {number, servingsMilli, false};
}

}  // namespace

const DemoMeals& demoMeals() {
  static const DemoMeals meals{
      // Weekday breakfasts: every one with some milk, the day's vitamin D.
      {{served(kOatmeal, kOne), fixed(kMilk, kHalf), served(kBanana, kOne), fixed(kCoffee, kOne)},
       {served(kCheerios, kOneAndAHalf), fixed(kMilk, kOne), fixed(kOrangeJuice, kOne),
        fixed(kCoffee, kOne)},
       {served(kWholeWheatBread, kTwo), fixed(kButter, kHalf), fixed(kJam, kOne),
        served(kScrambledEgg, kOne), fixed(kMilk, kHalf), fixed(kCoffee, kOne)},
       {served(kYogurt, kOne), served(kStrawberries, kOne), served(kAlmonds, kHalf),
        fixed(kMilk, kHalf), fixed(kTea, kOne)}},
      // Weekend breakfasts.
      {{served(kPancakes, kThree), fixed(kButter, kHalf), fixed(kHoney, kOne),
        fixed(kOrangeJuice, kOne), fixed(kMilk, kHalf), fixed(kCoffee, kOne)},
       {served(kScrambledEgg, kTwo), served(kWhiteBread, kTwo), fixed(kButter, kHalf),
        served(kHam, kTwo), fixed(kMilk, kHalf), fixed(kCoffee, kOne)}},
      // Weekday lunches.
      {{served(kWheatBread, kTwo), served(kTurkeyBreast, kThree), served(kCheddar, kOne),
        served(kLettuce, kHalf), fixed(kMayonnaise, kHalf), served(kApple, kOne)},
       {served(kTomatoSoup, kOneAndAHalf), served(kCrackers, kSix), served(kCheddar, kOne),
        served(kOrange, kOne)},
       {served(kTuna, kOne), served(kWholeWheatBread, kTwo), fixed(kMayonnaise, kOne),
        served(kCarrot, kHalf), fixed(kMilk, kOne)},
       {served(kChickenNoodleSoup, kTwo), served(kWhiteBread, kOne), served(kGrapes, kOne)},
       {served(kWheatBread, kTwo), fixed(kPeanutButter, kOne), served(kBanana, kOne),
        fixed(kMilk, kOne)}},
      // Weekend lunches.
      {{served(kHamburger, kOne), served(kChips, kOne), served(kTomatoes, kHalf)},
       {served(kPizza, kTwo), served(kLettuce, kOne), served(kTomatoes, kHalf)}},
      // Dinners.
      {{served(kChicken, kOneAndAHalf), served(kBrownRice, kOne), served(kBroccoli, kTwo)},
       {served(kSpaghetti, kOneAndAHalf), served(kMarinara, kOneAndAHalf),
        served(kMozzarella, kHalf), served(kGreenBeans, kOne)},
       {served(kSalmon, kOneAndAHalf), served(kPotato, kOne), fixed(kButter, kHalf),
        served(kGreenBeans, kOne)},
       {served(kGroundBeef, kOne), served(kWhiteRice, kOne), served(kCarrot, kHalf),
        served(kTomatoes, kHalf)},
       {served(kPork, kOne), served(kPotato, kOne), served(kBroccoli, kOne)},
       {served(kCod, kOneAndAHalf), served(kPotato, kOne), served(kLettuce, kOne),
        fixed(kMayonnaise, kHalf)}},
      // Treats.
      {{fixed(kWine, kTwo), served(kCake, kOne)},
       {fixed(kBeer, kTwo), served(kChips, kOne), served(kIceCream, kOne)}},
      // Snacks.
      {{served(kApple, kOne)},
       {served(kBanana, kOne)},
       {served(kCookies, kThree)},
       {served(kPeanuts, kOne)},
       {served(kYogurt, kOne)},
       {served(kIceCream, kOne)},
       {served(kOrange, kOne)},
       {served(kChips, kOne)}},
  };
  return meals;
}

const DemoRoutine& officeRoutine() {
  static const DemoRoutine routine{
      {"Sleeping", 400, 480},
      {{"Office work, sitting", 420, 510}, {"Walking, 3 mph", 20, 50}, {"Cooking, light", 20, 40}},
      {{"Cycling, 12-14 mph, moderate", 60, 120}, {"Housework, general", 45, 90}},
      {{"Tennis, general", 45, 90}, {"Walking, 3 mph", 30, 60}},
  };
  return routine;
}

const DemoRoutine& homeRoutine() {
  static const DemoRoutine routine{
      {"Sleeping", 430, 510},
      {{"Housework, general", 60, 120}, {"Walking the dog", 40, 70}, {"Cooking, light", 30, 60}},
      {{"Gardening, general", 60, 150}, {"Walking the dog", 40, 70}},
      {{"Swimming, leisurely", 30, 60}, {"Cooking, light", 45, 90}},
  };
  return routine;
}

}  // namespace tools
