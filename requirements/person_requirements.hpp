// The records of a person's data file that the requirements section reads
// and writes, taken from the file held whole.
#pragma once

#include "formats/data_file_image.hpp"
#include "formats/person_data_file.hpp"
#include "formats/requirement_inputs_record.hpp"

namespace requirements {

using formats::person_data::DataFileImage;

struct PersonRequirements {
  formats::person_data::FieldRecord manual;              // record 367
  formats::person_data::RequirementInputsRecord inputs;  // record 368
  formats::person_data::FieldRecord rda;                 // record 371

  static PersonRequirements of(const DataFileImage& image);
};

// Whether any of fields 1-24, the items, is not 0: a record of zeros holds
// no requirements yet.
bool holdsItems(const formats::person_data::FieldRecord& record);

}  // namespace requirements
