#include "utilities/data_file_image.hpp"

#include "formats/version.hpp"

namespace utilities {
namespace person_data = formats::person_data;

namespace {
constexpr std::size_t kRecordLength = person_data::kRecordLength;
constexpr std::size_t kRecords = person_data::kVersionRecord;
}  // namespace

DataFileImage::DataFileImage() : records_(kRecordLength) {
  for (std::size_t n = 1; n < kRecords; ++n) records_.put(n, person_data::FieldRecord{}.encode());
  records_.put(kRecords,
               person_data::VersionRecord{std::string(formats::kVersionText), ""}.encode());
}

DataFileImage::DataFileImage(formats::RecordFile records) : records_(std::move(records)) {}

std::variant<DataFileImage, std::string> DataFileImage::decode(std::vector<std::uint8_t> bytes) {
  formats::RecordFile records(kRecordLength, std::move(bytes));
  if (records.hasPartialRecord()) return std::string("its size is not whole records of 60 bytes");
  if (records.wholeRecords() > kRecords) return std::string("it has more than 372 records");
  const auto version = person_data::VersionRecord::decode(records.record(kRecords));
  if (!formats::versionMatches(version.versionText)) {
    return std::string("it is of another version");
  }
  return DataFileImage(std::move(records));
}

person_data::VersionRecord DataFileImage::version() const {
  return person_data::VersionRecord::decode(records_.record(kRecords));
}

void DataFileImage::setVersion(const person_data::VersionRecord& version) {
  records_.put(kRecords, version.encode());
}

person_data::FieldRecord DataFileImage::record(int n) const {
  return person_data::FieldRecord::decode(records_.record(static_cast<std::size_t>(n)));
}

void DataFileImage::setRecord(int n, const person_data::FieldRecord& record) {
  records_.put(static_cast<std::size_t>(n), record.encode());
}

DataFileImage DataFileImage::forNewYear(int year) const {
  DataFileImage next(*this);
  for (int day = 1; day <= person_data::kLastDayRecord; ++day) {
    next.setRecord(day, person_data::FieldRecord{});
  }
  person_data::VersionRecord version = next.version();
  version.setYear(year);
  next.setVersion(version);
  return next;
}

}  // namespace utilities
