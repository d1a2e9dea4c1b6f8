// What a day is computed with, taken from the person's requirements when
// the day is begun in the diary (docs/diary-method.md):
//
// - the resting calories per 24 hours: the "RMR Calories" (field 2) of the
//   RDA requirements (record 371), which the requirements section computes
//   from the person's height, weight, age and sex; when that is zero, the
//   manual requirements' (record 367); when both are zero, one kilocalorie
//   per kilogram of body weight and hour (the definition of one MET), from
//   the day's weight or else the "Current Weight" of the requirements; with
//   no weight either, none (the day then uses no calories);
// - the calorie needs (field 1 of the day): the "Estimated Calorie needs"
//   of the RDA requirements, else of the manual ones;
// - the MET of the hours that no activity covers: kRestMetMilli.
#pragma once

#include <cstdint>

#include "formats/config_file.hpp"
#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"

namespace nutrition {

// Sitting quietly, general: 1.3 MET, code 07021 of the 2011 Compendium of
// Physical Activities (Ainsworth et al., Med. Sci. Sports Exerc. 43(8),
// 2011), the edition the shipped activity table is taken from.
inline constexpr std::int64_t kRestMetMilli = 1300;

struct Requirements {
  formats::person_data::FieldRecord manual;  // record 367
  formats::person_data::FieldRecord rda;     // record 371
};

// The header of a day begun now; `dayWeightMilli` is the day's weight in
// the installation's unit (0 when the day has none).
formats::journal::DayHeader dayHeaderFor(const Requirements& requirements,
                                         formats::config::WeightUnit unit,
                                         std::int64_t dayWeightMilli);

}  // namespace nutrition
