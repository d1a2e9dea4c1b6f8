#include "diary/person_files.hpp"

#include "formats/file_damage.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

// The largest journal the format holds, and one record more, so that an
// over-long file shows as over-long without costing more than that.
constexpr std::size_t kJournalLimitBytes = (journal::kMaxRecords + 2) * journal::kRecordLength;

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

nutrition::Requirements PersonFiles::requirements() const {
  return {data.record(person_data::kManualRecord), data.record(person_data::kRdaRecord)};
}

FilesRead readPersonFiles(platform::Pc& pc, const PersonPaths& paths, JournalCache& cache) {
  auto data = pc.readFile(paths.dataFile, person_data::kDataFileBytes);
  if (!data) return {};
  if (data->size_bytes != person_data::kDataFileBytes) {
    return {std::nullopt, paths.dataFile + " is not the size of a data file (" +
                              std::to_string(data->size_bytes) + " bytes); it is left as it is"};
  }
  PersonFiles files{person_data::DataFileImage(std::move(data->bytes)), {}, {}};
  if (!files.data.holdsCurrentVersion()) {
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
