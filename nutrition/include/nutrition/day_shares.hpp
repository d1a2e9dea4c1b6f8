// A day taken apart into what each of its entries adds to each field of the
// day record, in thousandths and not yet rounded: the rows of the journal
// export and of the day's screen. The day record is these shares summed
// field by field and rounded once (day_record.hpp).
//
// - a food adds its values per serving times the servings eaten (grams
//   divided by the serving's weight) to fields 4-24;
// - an activity adds resting calories / 24 x MET x hours to field 2;
// - the rest, the hours that no activity covers, adds resting calories / 24
//   x the rest MET x those hours to field 2, and the calorie needs to field
//   1; a day with entered totals has no rest, its totals already hold the
//   whole day's calories used;
// - the weight sets field 3; entered totals add their 24 values (their
//   weight only when the day has no weight entry);
// - a day with entries but neither a weight nor entered totals keeps the
//   weight its record holds ("as recorded").
// Every share is rounded to the thousandth on its own, halves to even, so
// that the shares as written add up exactly to what the day is computed from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"

namespace nutrition {

enum class ShareKind { Food, Activity, Rest, Weight, RecordedWeight, Totals };

inline constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

struct Share {
  ShareKind kind = ShareKind::Food;
  std::size_t entry = kNoEntry;   // the entry of the day; kNoEntry for Rest and RecordedWeight
  std::int64_t minutesMilli = 0;  // an activity's minutes, or the rest's
  // What the share adds to fields 1-24, in thousandths; nullopt where it
  // adds nothing. [0] is unused.
  std::array<std::optional<std::int64_t>, formats::person_data::kItemCount + 1> milli{};
};

// The shares of the day's entries in their order, then the rest (a day
// without entered totals), then the weight as recorded (see above). A day
// without entries has no shares.
std::vector<Share> dayShares(const formats::journal::Day& day,
                             const formats::person_data::FieldRecord& record);

// The calories of `minutesMilli` at `metMilli` for a person resting at
// `restingCalories` per 24 hours, in thousandths.
std::int64_t activityCaloriesMilli(std::int64_t restingCalories, std::int64_t metMilli,
                                   std::int64_t minutesMilli);

// What the food entry adds to field 4-24, in thousandths.
std::int64_t foodShareMilli(const formats::journal::FoodEntry& food, int field);

}  // namespace nutrition
