// The food groups of the USDA National Nutrient Database for Standard
// Reference. A group's code is the first two digits of its four-digit code
// ("0100" is 1) and, in the release-24 archive, the first two digits of the
// five-digit NDB numbers of most of its foods.
#pragma once

#include <optional>
#include <string_view>

namespace tools {

struct FoodGroup {
  int code;        // 1 for "0100"
  int categoryId;  // its id in the SR Legacy CSV's food_category_id
  std::string_view name;
};

// The group of a code; nullopt for a code that is no group.
std::optional<FoodGroup> foodGroupOfCode(int code);
// The group of an SR Legacy food_category_id.
std::optional<FoodGroup> foodGroupOfCategory(int categoryId);

// Foods whose group is not known go into files of this name.
inline constexpr std::string_view kOtherFoodsTitle = "Other Foods";
inline constexpr int kNoGroup = 0;

}  // namespace tools
