#include "diary/entry_texts.hpp"

#include <variant>

#include "diary/entry_refusals.hpp"
#include "diary/typed_number.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;

constexpr std::int64_t kOneMilli = 1000;
constexpr int kAmountDecimals = 3;

std::string plural(std::int64_t milli, std::string_view one, std::string_view many) {
  return decimalText(milli, kAmountDecimals) + " " + std::string(milli == kOneMilli ? one : many);
}

struct NameOf {
  std::string operator()(const journal::FoodEntry& food) const { return food.name; }
  std::string operator()(const journal::ActivityEntry& activity) const { return activity.name; }
  std::string operator()(const journal::WeightEntry&) const { return "The day's weight"; }
  std::string operator()(const journal::TotalsEntry&) const { return "Entered totals"; }
};

struct AmountOf {
  formats::config::WeightUnit unit;
  std::string operator()(const journal::FoodEntry& food) const {
    return foodAmountText(food.amountMilli, food.unit);
  }
  std::string operator()(const journal::ActivityEntry& activity) const {
    return minutesText(activity.minutesMilli);
  }
  std::string operator()(const journal::WeightEntry& weight) const {
    return decimalText(weight.weightMilli, kAmountDecimals) + " " + weightUnitText(unit);
  }
  std::string operator()(const journal::TotalsEntry&) const { return {}; }
};

}  // namespace

std::string entryName(const journal::Entry& entry) {
  return std::visit(NameOf{}, entry);
}

std::string amountText(const journal::Entry& entry, formats::config::WeightUnit unit) {
  return std::visit(AmountOf{unit}, entry);
}

std::string foodAmountText(std::int64_t amountMilli, journal::AmountUnit unit) {
  if (unit == journal::AmountUnit::Grams) return decimalText(amountMilli, kAmountDecimals) + " g";
  return plural(amountMilli, "serving", "servings");
}

std::string minutesText(std::int64_t minutesMilli) {
  return plural(minutesMilli, "minute", "minutes");
}

std::string servingText(const formats::food::Food& food) {
  std::string text = food.serving.empty() ? std::string("1 serving") : food.serving;
  if (food.gramsMilli > 0) text += " (" + decimalText(food.gramsMilli, kAmountDecimals) + " g)";
  return text;
}

std::string metText(std::int64_t metMilli) {
  return decimalText(metMilli, kAmountDecimals) + " MET";
}

}  // namespace diary
