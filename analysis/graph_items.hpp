// What a graph shows of each of the 24 analysis items: the day value it
// plots, its title and the requirement values it is drawn against.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/one_based.hpp"
#include "formats/person_data_file.hpp"

namespace analysis {

inline constexpr int kFirstGraphItem = 1;
inline constexpr int kLastGraphItem = formats::person_data::kItemCount;  // 24
inline constexpr int kCalorieBalanceItem = 1;
inline constexpr int kCaloriesUsedItem = 2;
inline constexpr int kWeightItem = 3;
inline constexpr int kCaloriesEatenItem = 4;
inline constexpr int kFirstNutrientItem = 5;
// Items 1-4 are titled by graphTitle, the nutrients by their itemLabel.
inline constexpr int kLastTitledItem = 4;
// The requirement records keep the ideal weight in the slot of item 4; it
// is the reference of the weight graph.
inline constexpr int kIdealWeightSlot = 4;

// The day fields the calorie balance is made of.
inline constexpr int kCaloriesUsedField = 2;
inline constexpr int kCaloriesEatenField = 4;

// The two reference lines of a graph: "RDA" from the RDA record, "REC" from
// the manual requirements record.
struct References {
  float rda = 0;
  float manual = 0;
};

// The day value item k plots: field k of the day record; for the calorie
// balance, calories eaten minus calories used. The difference is taken in
// full, not in 16 bits, so that extreme entries cannot wrap to a value of the
// other sign.
float plottedDayValue(int item, const formats::person_data::FieldRecord& day);

// The references of item k from the requirement tables (index 1-24): the
// ideal weight for the weight graph, slot k for the nutrients, none for the
// calorie graphs (items 1, 2 and 4).
template <typename Table>
std::optional<References> itemReferences(int item, const Table& rdaValues,
                                         const Table& manualValues) {
  if (item == kWeightItem) {
    return References{static_cast<float>(rdaValues[kIdealWeightSlot]),
                      static_cast<float>(manualValues[kIdealWeightSlot])};
  }
  if (item >= kFirstNutrientItem && item <= kLastGraphItem) {
    return References{static_cast<float>(rdaValues[item]), static_cast<float>(manualValues[item])};
  }
  return std::nullopt;
}

// Whether the reference lines carry their values after "RDA" and "REC".
inline bool referencesShowValues(int item) {
  return item == kWeightItem;
}

// The title of item k on the selection page and on its graph: graphTitle[k]
// for items 1-4, itemLabel[k] for the nutrients.
std::string_view graphItemTitle(int item, common::OneBasedSpan<const std::string> graphTitle,
                                common::OneBasedSpan<const std::string> itemLabel);

}  // namespace analysis
