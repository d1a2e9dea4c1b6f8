#include "formats/data_file_image.hpp"

#include <utility>

#include "formats/version.hpp"

namespace formats::person_data {
namespace {

constexpr std::size_t kLength = kRecordLength;
constexpr std::size_t kRecords = kVersionRecord;

std::size_t recordNumber(int n) {
  return static_cast<std::size_t>(n);
}

}  // namespace

DataFileImage::DataFileImage() : records_(kLength) {
  for (std::size_t n = 1; n < kRecords; ++n) records_.put(n, FieldRecord{}.encode());
  records_.put(kRecords, VersionRecord{std::string(kVersionText), ""}.encode());
}

DataFileImage::DataFileImage(std::vector<std::uint8_t> bytes)
    : records_(kLength, std::move(bytes)) {}

std::string DataFileImage::problem() const {
  if (records_.hasPartialRecord()) return "its size is not whole records of 60 bytes";
  if (records_.wholeRecords() > kRecords) return "it has more than 372 records";
  if (!holdsCurrentVersion()) return "it is of another version";
  return {};
}

bool DataFileImage::holdsCurrentVersion() const {
  return versionMatches(version().versionText);
}

FieldRecord DataFileImage::record(int n) const {
  // A record the file holds whole is decoded where it stands: the day
  // screens read many.
  const std::size_t start = kLength * (recordNumber(n) - 1);
  if (n >= 1 && start + kLength <= records_.bytes().size()) {
    return FieldRecord::decode(RecordView(records_.bytes()).subspan(start, kLength));
  }
  return FieldRecord::decode(records_.record(recordNumber(n)));
}

void DataFileImage::setRecord(int n, const FieldRecord& record) {
  records_.put(recordNumber(n), record.encode());
}

VersionRecord DataFileImage::version() const {
  return VersionRecord::decode(records_.record(kRecords));
}

void DataFileImage::setVersion(const VersionRecord& version) {
  records_.put(kRecords, version.encode());
}

std::vector<std::uint8_t> DataFileImage::recordBytes(int n) const {
  return records_.record(recordNumber(n));
}

void DataFileImage::putRecordBytes(int n, RecordView record) {
  records_.put(recordNumber(n), record);
}

DataFileImage DataFileImage::forNewYear(int year) const {
  DataFileImage next(*this);
  for (int day = 1; day <= kLastDayRecord; ++day) next.setRecord(day, FieldRecord{});
  VersionRecord version = next.version();
  version.setYear(year);
  next.setVersion(version);
  return next;
}

}  // namespace formats::person_data
