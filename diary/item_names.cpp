#include "diary/item_names.hpp"

#include <array>
#include <string_view>

#include "common/item_labels.hpp"
#include "formats/nutrient_amounts.hpp"
#include "formats/record_bytes.hpp"

namespace diary {
namespace {

constexpr std::array<std::string_view, 4> kDayFieldNames{"Calorie needs", "Calories used", "Weight",
                                                         "Calories eaten"};

std::string_view labelOf(int field) {
  return common::kItemLabels[static_cast<std::size_t>(field - 1)];
}

}  // namespace

std::string itemName(int field) {
  if (field < formats::kFirstNutrientField) {
    return std::string(kDayFieldNames[static_cast<std::size_t>(field - 1)]);
  }
  // "VIT. B1 -Thiamine-------(Mg" -> "VIT. B1", "Fiber **---(G" -> "Fiber".
  const std::string_view label = labelOf(field);
  return formats::trimRight(label.substr(0, label.find_first_of("-*")));
}

std::string itemUnit(int field) {
  if (field < formats::kFirstNutrientField) return {};
  const std::string_view label = labelOf(field);
  return std::string(label.substr(label.rfind('(') + 1));
}

}  // namespace diary
