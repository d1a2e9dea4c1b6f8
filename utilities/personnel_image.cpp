#include "utilities/personnel_image.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "formats/record_bytes.hpp"
#include "formats/version.hpp"

namespace utilities {
namespace personnel = formats::personnel;

namespace {
constexpr std::size_t kRecordLength = personnel::kRecordLength;
constexpr unsigned char kDelete = 0x7F;

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string fullNameOf(const personnel::PersonRecord& person) {
  const std::string second = formats::trimRight(person.name2);
  return formats::trimRight(person.name1) + (second.empty() ? "" : " " + second);
}

std::optional<std::string> personNameProblem(std::string_view typed, std::size_t width) {
  if (typed.size() > width) {
    return "A name has at most " + std::to_string(width) + " characters";
  }
  for (const char c : typed) {
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' || code == kDelete) return std::string("A name cannot hold control characters");
  }
  return std::nullopt;
}

PersonnelImage::PersonnelImage()
    : records_(kRecordLength), versionText_(std::string(formats::kVersionText)) {}

PersonnelImage::PersonnelImage(formats::RecordFile records, long recordCount, std::string version)
    : records_(std::move(records)), recordCount_(recordCount), versionText_(std::move(version)) {}

std::variant<PersonnelImage, std::string> PersonnelImage::decode(std::vector<std::uint8_t> bytes) {
  formats::RecordFile records(kRecordLength, std::move(bytes));
  std::vector<std::uint8_t> first = records.record(1);
  std::replace(first.begin(), first.end(), std::uint8_t{0}, std::uint8_t{' '});
  const auto header = personnel::HeaderRecord::decode(first);
  if (!formats::versionMatches(header.versionText)) {
    return std::string("it is of another version");
  }
  const auto count = personnel::parseRecordCount(header.recordCountText);
  if (!count || *count < 1 || *count > personnel::kMaxRecords) {
    return std::string("its record count is not a number of 1 to 101");
  }
  if (static_cast<std::size_t>(*count) > records.wholeRecords()) {
    return std::string("its record count goes beyond the end of the file");
  }
  return PersonnelImage(std::move(records), *count, header.versionText);
}

personnel::PersonRecord PersonnelImage::person(long record) const {
  std::vector<std::uint8_t> bytes = records_.record(static_cast<std::size_t>(record));
  std::replace(bytes.begin(), bytes.end(), std::uint8_t{0}, std::uint8_t{' '});
  return personnel::PersonRecord::decode(bytes);
}

void PersonnelImage::setPerson(long record, const personnel::PersonRecord& person) {
  if (record < kFirstPersonRecord || record > recordCount_) {
    throw std::out_of_range("no such person record");
  }
  records_.put(static_cast<std::size_t>(record), person.encode());
}

long PersonnelImage::addPerson(const personnel::PersonRecord& person) {
  if (full()) throw std::length_error("the personnel file is full");
  ++recordCount_;
  records_.put(static_cast<std::size_t>(recordCount_), person.encode());
  return recordCount_;
}

void PersonnelImage::removePerson(long record) {
  if (record < kFirstPersonRecord || record > recordCount_) {
    throw std::out_of_range("no such person record");
  }
  for (long n = record; n < recordCount_; ++n) {
    records_.put(static_cast<std::size_t>(n), records_.record(static_cast<std::size_t>(n + 1)));
  }
  --recordCount_;
}

std::optional<long> PersonnelImage::recordOfDataFile(std::string_view baseName, long except) const {
  for (long n = kFirstPersonRecord; n <= recordCount_; ++n) {
    if (n != except && sameName(formats::trimRight(person(n).dataFile), baseName)) return n;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> PersonnelImage::encode() const {
  formats::RecordFile out(kRecordLength);
  out.put(1, personnel::HeaderRecord{std::to_string(recordCount_), versionText_}.encode());
  for (long n = kFirstPersonRecord; n <= recordCount_; ++n) {
    out.put(static_cast<std::size_t>(n), records_.record(static_cast<std::size_t>(n)));
  }
  return out.bytes();
}

}  // namespace utilities
