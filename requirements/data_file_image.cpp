#include "requirements/data_file_image.hpp"

#include <algorithm>
#include <cstddef>

#include "formats/version.hpp"

namespace requirements {
namespace person_data = formats::person_data;

namespace {
std::size_t recordStart(int n) {
  return static_cast<std::size_t>(n - 1) * person_data::kRecordLength;
}
}  // namespace

person_data::Bytes DataFileImage::record(int n) const {
  person_data::Bytes record{};
  const std::size_t start = recordStart(n);
  if (start < bytes_.size()) {
    const std::size_t length = std::min(record.size(), bytes_.size() - start);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(start), length, record.begin());
  }
  return record;
}

void DataFileImage::put(int n, const person_data::Bytes& record) {
  const std::size_t start = recordStart(n);
  if (bytes_.size() < start + record.size()) {
    bytes_.resize(start + record.size(), 0);
  }
  std::copy(record.begin(), record.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(start));
}

bool DataFileImage::holdsCurrentVersion() const {
  const auto version = person_data::VersionRecord::decode(record(person_data::kVersionRecord));
  return formats::versionMatches(version.versionText);
}

PersonRequirements PersonRequirements::of(const DataFileImage& image) {
  return {person_data::FieldRecord::decode(image.record(person_data::kManualRecord)),
          person_data::RequirementInputsRecord::decode(
              image.record(person_data::kRequirementInputsRecord)),
          person_data::FieldRecord::decode(image.record(person_data::kRdaRecord))};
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
