#include "requirements/person_requirements.hpp"

namespace requirements {
namespace person_data = formats::person_data;

PersonRequirements PersonRequirements::of(const DataFileImage& image) {
  return {image.record(person_data::kManualRecord),
          person_data::RequirementInputsRecord::decode(
              image.recordBytes(person_data::kRequirementInputsRecord)),
          image.record(person_data::kRdaRecord)};
}

bool holdsItems(const person_data::FieldRecord& record) {
  for (int k = 1; k <= person_data::kItemCount; ++k) {
    if (record.field[static_cast<std::size_t>(k)] != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace requirements
