// The computed requirements as the data file holds them: the RDA record
// (371) and what it was computed from (record 368). The requirements
// section and nm2-data write through these, so both write the same.
#pragma once

#include <optional>

#include "formats/person_data_file.hpp"
#include "formats/requirement_inputs_record.hpp"
#include "nutrition/daily_requirements.hpp"

namespace nutrition {

// Fields 1-24 of a requirement record: each slot rounded to a whole number
// with halves to the even neighbour, the weights in `weightUnit` (the
// installation's). Fields 25-30 are taken from `kept`, the record as it was.
// The input ranges keep every value inside 16 bits.
formats::person_data::FieldRecord requirementRecord(
    const DailyRequirements& requirements, WeightUnit weightUnit,
    const formats::person_data::FieldRecord& kept = {});

struct ComputationDay {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const ComputationDay&, const ComputationDay&) = default;
};

// Record 368 for the inputs, computed on `day`. Throws std::invalid_argument
// for inputs that refusalOf refuses.
formats::person_data::RequirementInputsRecord inputsRecord(const RequirementInputs& inputs,
                                                           ComputationDay day);

struct StoredInputs {
  RequirementInputs inputs;
  ComputationDay computedOn;
};

// The inputs that record 368 holds; nullopt for a blank record or one
// whose codes are not ours. The values are not range-checked here: a
// program that computes again checks them with refusalOf.
std::optional<StoredInputs> storedInputsOf(
    const formats::person_data::RequirementInputsRecord& record);

}  // namespace nutrition
