#include "diary/person_files.hpp"

#include <algorithm>

#include "formats/file_damage.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

// The largest journal the format holds, and one record more, so that an
// over-long file shows as over-long without costing more than that.
constexpr std::size_t kJournalLimitBytes = (journal::kMaxRecords + 2) * journal::kRecordLength;

std::size_t offsetOf(int record) {
  return static_cast<std::size_t>(record - 1) * person_data::kRecordLength;
}

std::string damagedText(const std::string& path, const formats::DamagedFile& damage) {
  std::string where;
  if (damage.record() > 0) where = "record " + std::to_string(damage.record()) + ": ";
  return path + " is damaged (" + where + damage.reason() +
         "); it and the day records are left as they are";
}

}  // namespace

PersonPaths personPathsOf(const std::string& peopleDir, const std::string& personFile) {
  return {peopleDir + personFile + std::string(person_data::kExtension),
          peopleDir + personFile + std::string(journal::kExtension)};
}

person_data::FieldRecord PersonFiles::record(int n) const {
  return person_data::FieldRecord::decode(
      formats::RecordView(data).subspan(offsetOf(n), person_data::kRecordLength));
}

void PersonFiles::putRecord(int n, const person_data::FieldRecord& fields) {
  const auto bytes = fields.encode();
  std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offsetOf(n)));
}

person_data::VersionRecord PersonFiles::version() const {
  return person_data::VersionRecord::decode(formats::RecordView(data).subspan(
      offsetOf(person_data::kVersionRecord), person_data::kRecordLength));
}

void PersonFiles::putVersion(const person_data::VersionRecord& versionRecord) {
  const auto bytes = versionRecord.encode();
  std::copy(bytes.begin(), bytes.end(),
            data.begin() + static_cast<std::ptrdiff_t>(offsetOf(person_data::kVersionRecord)));
}

nutrition::Requirements PersonFiles::requirements() const {
  return {record(person_data::kManualRecord), record(person_data::kRdaRecord)};
}

FilesRead readPersonFiles(platform::Pc& pc, const PersonPaths& paths, JournalCache& cache) {
  auto data = pc.readFile(paths.dataFile, kDataFileBytes);
  if (!data) return {};
  if (data->size_bytes != kDataFileBytes) {
    return {std::nullopt, paths.dataFile + " is not the size of a data file (" +
                              std::to_string(data->size_bytes) + " bytes); it is left as it is"};
  }
  PersonFiles files;
  files.data = std::move(data->bytes);
  if (!formats::versionMatches(files.version().versionText)) {
    return {std::nullopt, paths.dataFile + " is of another version; it is left as it is"};
  }
  if (!pc.fileExists(paths.journal)) return {std::move(files), {}};
  auto kept = pc.readFile(paths.journal, kJournalLimitBytes);
  if (!kept) return {};
  try {
    if (kept->size_bytes > kept->bytes.size()) {
      throw formats::DamagedFile("the file is longer than a journal can be", 0);
    }
    files.journal = cache.take(kept->bytes);
  } catch (const formats::DamagedFile& damage) {
    return {std::nullopt, damagedText(paths.journal, damage)};
  }
  files.journalBytes = std::move(kept->bytes);
  return {std::move(files), {}};
}

void returnJournal(PersonFiles& files, JournalCache& cache) {
  if (!files.journalBytes.empty()) {
    cache.keep(std::move(files.journalBytes), std::move(files.journal));
  }
  files.journalBytes.clear();
  files.journal = {};
}

}  // namespace diary
