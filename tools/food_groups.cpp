#include "tools/food_groups.hpp"

#include <array>

namespace tools {
namespace {

// The 25 groups of the database, in the order of their codes.
constexpr std::array<FoodGroup, 25> kGroups{{
    {1, 1, "Dairy and Egg Products"},
    {2, 2, "Spices and Herbs"},
    {3, 3, "Baby Foods"},
    {4, 4, "Fats and Oils"},
    {5, 5, "Poultry Products"},
    {6, 6, "Soups, Sauces, and Gravies"},
    {7, 7, "Sausages and Luncheon Meats"},
    {8, 8, "Breakfast Cereals"},
    {9, 9, "Fruits and Fruit Juices"},
    {10, 10, "Pork Products"},
    {11, 11, "Vegetables and Vegetable Products"},
    {12, 12, "Nut and Seed Products"},
    {13, 13, "Beef Products"},
    {14, 14, "Beverages"},
    {15, 15, "Finfish and Shellfish Products"},
    {16, 16, "Legumes and Legume Products"},
    {17, 17, "Lamb, Veal, and Game Products"},
    {18, 18, "Baked Products"},
    {19, 19, "Sweets"},
    {20, 20, "Cereal Grains and Pasta"},
    {21, 21, "Fast Foods"},
    {22, 22, "Meals, Entrees, and Side Dishes"},
    {25, 23, "Snacks"},
    {35, 24, "American Indian/Alaska Native Foods"},
    {36, 25, "Restaurant Foods"},
}};

}  // namespace

std::optional<FoodGroup> foodGroupOfCode(int code) {
  for (const FoodGroup& group : kGroups) {
    if (group.code == code) {
      return group;
    }
  }
  return std::nullopt;
}

std::optional<FoodGroup> foodGroupOfCategory(int categoryId) {
  for (const FoodGroup& group : kGroups) {
    if (group.categoryId == categoryId) {
      return group;
    }
  }
  return std::nullopt;
}

}  // namespace tools
