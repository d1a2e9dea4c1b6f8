#include "foods/food_values.hpp"

#include <array>
#include <cctype>

#include "common/item_labels.hpp"

namespace foods {
namespace {

// The reports label the calories eaten by their graph title and the
// cholesterol in grams; the food files hold it in milligrams, and a label
// is typed from as it reads, so the food screens say so.
constexpr std::string_view kCaloriesLabel = "Calories -------------(Kcal";
constexpr std::string_view kCholesterolLabel = "Cholesterol ------------(Mg";
constexpr int kCholesterolField = 10;

// The thousandths of the first and the second decimal typed.
constexpr std::array<std::int64_t, 2> kMilliOfDecimal{100, 10};

}  // namespace

std::string_view valueLabel(int field) {
  if (field == kFirstValueField) return kCaloriesLabel;
  if (field == kCholesterolField) return kCholesterolLabel;
  return common::kItemLabels.at(static_cast<std::size_t>(field - 1));
}

std::string milliText(std::int64_t milli) {
  const bool negative = milli < 0;
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(milli + 1)) + 1 : static_cast<std::uint64_t>(milli);
  std::string text = std::to_string(magnitude / formats::kMilliPerUnit);
  std::string fraction =
      std::to_string(magnitude % formats::kMilliPerUnit + formats::kMilliPerUnit);
  fraction.erase(0, 1);  // the three digits, leading zeros kept
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return negative ? "-" + text : text;
}

TypedNumber typedNumber(std::string_view typed, int numberError, std::int64_t largestMilli,
                        bool zeroAllowed) {
  // The words of the family's table of input fields for the same fault.
  const std::string notANumber =
      "Not a number: at most two decimals, and a minus sign only in front";
  if (numberError != 0) return {std::nullopt, notANumber};
  if (typed.starts_with('-')) return {std::nullopt, "A value cannot be below 0"};
  const std::size_t point = typed.find('.');
  const std::string_view whole = typed.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view{} : typed.substr(point + 1);
  const auto digitsOnly = [](std::string_view part) {
    for (const char c : part) {
      if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
  };
  if ((whole.empty() && decimals.empty()) || !digitsOnly(whole) || !digitsOnly(decimals) ||
      decimals.size() > kMilliOfDecimal.size()) {
    return {std::nullopt, notANumber};
  }
  const std::string tooLarge = "At most " + milliText(largestMilli - largestMilli % 10);
  // More digits than the largest value has cannot fit.
  if (whole.size() > std::to_string(largestMilli / formats::kMilliPerUnit).size()) {
    return {std::nullopt, tooLarge};
  }
  std::int64_t milli = 0;
  for (const char c : whole) milli = milli * 10 + (c - '0');
  milli *= formats::kMilliPerUnit;
  for (std::size_t i = 0; i < decimals.size(); ++i) {
    milli += (decimals[i] - '0') * kMilliOfDecimal.at(i);
  }
  if (milli > largestMilli) return {std::nullopt, tooLarge};
  if (milli == 0 && !zeroAllowed) return {std::nullopt, "Type a number above 0"};
  return {milli, {}};
}

}  // namespace foods
