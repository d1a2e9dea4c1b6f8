// The day value and the title of a graph item.
#include "analysis/graph_items.hpp"

namespace analysis {

float plottedDayValue(int item, const formats::person_data::FieldRecord& day) {
  if (item == kCalorieBalanceItem) {
    const int eaten = day.field[kCaloriesEatenField];
    const int used = day.field[kCaloriesUsedField];
    return static_cast<float>(eaten - used);
  }
  return static_cast<float>(day.field[static_cast<std::size_t>(item)]);
}

std::string_view graphItemTitle(int item, common::OneBasedSpan<const std::string> graphTitle,
                                common::OneBasedSpan<const std::string> itemLabel) {
  if (item <= kLastTitledItem) return graphTitle[item];
  return itemLabel[item];
}

}  // namespace analysis
