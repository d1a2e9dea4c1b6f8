// Finding foods by part of their name, as a person types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food_fixture.hpp"
#include "nutrition/food_search.hpp"

namespace nutrition_test {
namespace {

std::vector<std::string> namesFound(const nutrition::FoodCatalogue& catalogue,
                                    const std::vector<nutrition::SearchHit>& hits) {
  std::vector<std::string> names;
  names.reserve(hits.size());
  for (const auto& hit : hits) {
    names.push_back(catalogue.food(hit.place)->name);
  }
  return names;
}

std::vector<std::string> search(const nutrition::FoodCatalogue& catalogue, std::string_view typed) {
  nutrition::FoodSearch finder(catalogue);
  return namesFound(catalogue, finder.find(typed));
}

const nutrition::FoodCatalogue& dairyAndMore() {
  static const auto catalogue = catalogueOf({
      {plainFood(1, "Buttermilk, low fat"), plainFood(2, "Milk, reduced fat, fluid, 2% milkfat"),
       plainFood(3, "Cheese, cottage, lowfat, 1% milkfat"), plainFood(4, "Milk, whole")},
      {plainFood(5, "Chocolate milk"), plainFood(6, "Oats"),
       plainFood(7, "Chicken, broilers or fryers, breast, meat only, roasted"),
       plainFood(8, "Chicken, thigh"),
       plainFood(9,
                 "Cr\x8Ame fra\x8C"
                 "che")},
  });
  return catalogue;
}

TEST(FoodSearch, NameStartsComeFirstThenWordStartsThenTheRest) {
  EXPECT_EQ(search(dairyAndMore(), "milk"),
            (std::vector<std::string>{"Milk, whole", "Milk, reduced fat, fluid, 2% milkfat",
                                      "Chocolate milk", "Cheese, cottage, lowfat, 1% milkfat",
                                      "Buttermilk, low fat"}));
  EXPECT_EQ(search(dairyAndMore(), "fat"),
            (std::vector<std::string>{"Buttermilk, low fat", "Milk, reduced fat, fluid, 2% milkfat",
                                      "Cheese, cottage, lowfat, 1% milkfat"}));
}

TEST(FoodSearch, EveryWordTypedMustOccur) {
  EXPECT_EQ(search(dairyAndMore(), "chicken breast"),
            std::vector<std::string>{"Chicken, broilers or fryers, breast, meat only, roasted"});
  EXPECT_EQ(search(dairyAndMore(), "breast,chick"),
            std::vector<std::string>{"Chicken, broilers or fryers, breast, meat only, roasted"});
  EXPECT_TRUE(search(dairyAndMore(), "chicken wing").empty());
}

TEST(FoodSearch, CaseAndAccentsDoNotMatter) {
  EXPECT_EQ(search(dairyAndMore(), "OAT"), std::vector<std::string>{"Oats"});
  EXPECT_EQ(search(dairyAndMore(), "creme fraiche"), std::vector<std::string>{"Cr\x8Ame fra\x8C"
                                                                              "che"});
}

TEST(FoodSearch, NothingTypedListsEveryFoodInFileOrder) {
  const auto all = search(dairyAndMore(), " ");
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all.front(), "Buttermilk, low fat");
  EXPECT_EQ(all.back(),
            "Cr\x8Ame fra\x8C"
            "che");
}

// A person types, takes characters back and types again: each answer must
// be what a fresh search of the same text gives.
TEST(FoodSearch, TypingOnAndBackGivesWhatAFreshSearchGives) {
  std::vector<food::Food> foods;
  const char* kinds[] = {"Chicken", "Cheese", "Chickpeas", "Milk", "Chocolate"};
  const char* parts[] = {"breast", "cheddar", "canned", "whole milk", "dark", "thigh, roasted"};
  std::int32_t number = 0;
  for (const char* kind : kinds) {
    for (const char* part : parts) {
      foods.push_back(plainFood(++number, std::string(kind) + ", " + part));
    }
  }
  const auto catalogue = catalogueOf({foods});
  nutrition::FoodSearch typing(catalogue);
  const char* texts[] = {"c",       "ch",           "chi",       "chic",    "chick", "chicke",
                         "chicken", "chicken ",     "chicken t", "chicken", "chi",   "ch",
                         "che",     "chee",         "cheese m",  "",        "milk",  "milk c",
                         "milk ch", "milk cheddar", "mil",       "x",       "xy",    "c"};
  for (const char* text : texts) {
    EXPECT_EQ(namesFound(catalogue, typing.find(text)), search(catalogue, text)) << text;
  }
}

}  // namespace
}  // namespace nutrition_test
