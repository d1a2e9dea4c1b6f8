#include "tools/source_foods.hpp"

namespace tools {

std::optional<int> fieldOfXmlNutrient(std::string_view name) {
  for (const SourceNutrient& nutrient : kSourceNutrients) {
    if (nutrient.xmlName == name) {
      return nutrient.field;
    }
  }
  return std::nullopt;
}

std::optional<int> fieldOfSrNumber(int srNumber) {
  for (const SourceNutrient& nutrient : kSourceNutrients) {
    if (nutrient.srNumber == srNumber) {
      return nutrient.field;
    }
  }
  return std::nullopt;
}

}  // namespace tools
