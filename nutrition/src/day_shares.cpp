#include "nutrition/day_shares.hpp"

#include <algorithm>
#include <variant>

#include "nutrition/exact_division.hpp"

namespace nutrition {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

constexpr int kCalorieNeedsField = 1;
constexpr int kCaloriesUsedField = 2;
constexpr int kWeightField = 3;
constexpr std::int64_t kMilliPerUnit = 1000;
constexpr std::int64_t kMinutesPerDay = 1440;

template <typename Kind>
bool hasEntry(const journal::Day& day) {
  return std::any_of(day.entries.begin(), day.entries.end(),
                     [](const journal::Entry& e) { return std::holds_alternative<Kind>(e); });
}

class ShareMaker {
 public:
  ShareMaker(const journal::Day& day, std::size_t index) : day_(day), index_(index) {}

  Share operator()(const journal::FoodEntry& food) const {
    Share share = start(ShareKind::Food);
    for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
      share.milli[static_cast<std::size_t>(field)] = foodShareMilli(food, field);
    }
    return share;
  }

  Share operator()(const journal::ActivityEntry& activity) const {
    Share share = start(ShareKind::Activity);
    share.minutesMilli = activity.minutesMilli;
    share.milli[kCaloriesUsedField] = activityCaloriesMilli(
        day_.header.restingCalories, activity.metMilli, activity.minutesMilli);
    return share;
  }

  Share operator()(const journal::WeightEntry& weight) const {
    Share share = start(ShareKind::Weight);
    share.milli[kWeightField] = weight.weightMilli;
    return share;
  }

  Share operator()(const journal::TotalsEntry& totals) const {
    Share share = start(ShareKind::Totals);
    const bool weighed = hasEntry<journal::WeightEntry>(day_);
    for (int field = 1; field <= person_data::kItemCount; ++field) {
      if (field == kWeightField && weighed) {
        continue;
      }
      share.milli[static_cast<std::size_t>(field)] =
          kMilliPerUnit * totals.field[static_cast<std::size_t>(field)];
    }
    return share;
  }

 private:
  Share start(ShareKind kind) const {
    Share share;
    share.kind = kind;
    share.entry = index_;
    return share;
  }

  const journal::Day& day_;
  std::size_t index_;
};

Share restShare(const journal::Day& day, std::int64_t activeMinutesMilli) {
  Share rest;
  rest.kind = ShareKind::Rest;
  rest.minutesMilli =
      std::max<std::int64_t>(0, kMinutesPerDay * kMilliPerUnit - activeMinutesMilli);
  rest.milli[kCalorieNeedsField] = kMilliPerUnit * day.header.calorieNeeds;
  rest.milli[kCaloriesUsedField] =
      activityCaloriesMilli(day.header.restingCalories, day.header.restMetMilli, rest.minutesMilli);
  return rest;
}

}  // namespace

std::int64_t activityCaloriesMilli(std::int64_t restingCalories, std::int64_t metMilli,
                                   std::int64_t minutesMilli) {
  // resting / 24 x MET x minutes / 60, with MET and minutes in thousandths
  // and the result in thousandths: resting x MET x minutes / (1440 x 1000).
  return dividedToEven(restingCalories * metMilli * minutesMilli, kMinutesPerDay * kMilliPerUnit);
}

std::int64_t foodShareMilli(const journal::FoodEntry& food, int field) {
  const std::int64_t perServing = food.perServing[field];
  if (food.unit == journal::AmountUnit::Grams) {
    return dividedToEven(perServing * food.amountMilli, food.servingGramsMilli);
  }
  return dividedToEven(perServing * food.amountMilli, kMilliPerUnit);
}

std::vector<Share> dayShares(const journal::Day& day, const person_data::FieldRecord& record) {
  std::vector<Share> shares;
  if (day.entries.empty()) {
    return shares;
  }
  shares.reserve(day.entries.size() + 2);
  std::int64_t activeMinutesMilli = 0;
  for (std::size_t i = 0; i < day.entries.size(); ++i) {
    shares.push_back(std::visit(ShareMaker(day, i), day.entries[i]));
    if (shares.back().kind == ShareKind::Activity) {
      activeMinutesMilli += shares.back().minutesMilli;
    }
  }
  const bool totals = hasEntry<journal::TotalsEntry>(day);
  if (!totals) {
    shares.push_back(restShare(day, activeMinutesMilli));
  }
  if (!totals && !hasEntry<journal::WeightEntry>(day) && record.field[kWeightField] != 0) {
    Share recorded;
    recorded.kind = ShareKind::RecordedWeight;
    recorded.milli[kWeightField] = kMilliPerUnit * record.field[kWeightField];
    shares.push_back(recorded);
  }
  return shares;
}

}  // namespace nutrition
