// The entries of a day in words, as the diary's screens show them.
#pragma once

#include <cstdint>
#include <string>

#include "formats/config_file.hpp"
#include "formats/food_file.hpp"
#include "formats/journal_entries.hpp"

namespace diary {

// "Oatmeal, cooked", "Walking, 3 mph", "The day's weight", "Entered totals".
std::string entryName(const formats::journal::Entry& entry);

// "1.5 servings", "300 g", "45 minutes", "181.5 LB"; empty for entered
// totals.
std::string amountText(const formats::journal::Entry& entry, formats::config::WeightUnit unit);

// "1.5 servings", "1 serving", "300 g".
std::string foodAmountText(std::int64_t amountMilli, formats::journal::AmountUnit unit);

// "45 minutes", "1 minute".
std::string minutesText(std::int64_t minutesMilli);

// A food's serving as the food file gives it: "1 cup (234 g)", or the
// serving alone when its weight is not known.
std::string servingText(const formats::food::Food& food);

// "3.5 MET"
std::string metText(std::int64_t metMilli);

}  // namespace diary
