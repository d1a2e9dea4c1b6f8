// The day record computed from a day of the journal: fields 1-24 are the
// day's shares (day_shares.hpp) summed and rounded once, halves to even,
// held to 16 bits; fields 25-30 stay as the record had them. A day without
// entries gives fields 1-24 all zero.
#pragma once

#include <vector>

#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"

namespace nutrition {

struct DayResult {
  formats::person_data::FieldRecord record;
  // Fields whose total does not fit 16 bits; the record holds them at
  // -32768 or 32767. The diary refuses the change that makes one.
  std::vector<int> unfitFields;
  // The activities add up to more than 24 hours; the rest is then none.
  bool activitiesBeyondDay = false;
  bool fits() const { return unfitFields.empty() && !activitiesBeyondDay; }
};

// `record` is the day record as it stands (for fields 25-30 and a weight
// that the day does not give).
DayResult computeDay(const formats::journal::Day& day,
                     const formats::person_data::FieldRecord& record);

}  // namespace nutrition
