#include "diary/person_files.hpp"

#include "diary/journal_blocks.hpp"
#include "formats/file_damage.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

// The largest journal the format holds, and one record more, so that an
// over-long file shows as over-long without costing more than that.
constexpr std::size_t kJournalLimitBytes = (journal::kMaxRecords + 2) * journal::kRecordLength;

// The most records one change of a day adds: a day record, the entered
// totals of an imported day, and the entry.
constexpr std::size_t kChangeRoomBytes = 3 * journal::kRecordLength;

std::string damagedText(const std::string& path, const formats::DamagedFile& damage) {
  std::string where;
  if (damage.record() > 0) where = "record " + std::to_string(damage.record()) + ": ";
  return path + " is damaged (" + where + damage.reason() +
         "); it and the day records are left as they are";
}

void requireJournalSize(std::uintmax_t size) {
  if (size > kJournalLimitBytes) {
    throw formats::DamagedFile("the file is longer than a journal can be", 0);
  }
}

// The journal's bytes as `reading` reads them; nothing when a read failed.
std::optional<std::vector<std::uint8_t>> readJournal(platform::Pc& pc, const std::string& path,
                                                     JournalReading reading) {
  auto sized = pc.readFile(path, reading == JournalReading::Whole ? kJournalLimitBytes : 0);
  if (!sized) return std::nullopt;
  requireJournalSize(sized->size_bytes);
  if (reading == JournalReading::Whole) return std::move(sized->bytes);
  return readInBlocks(pc, path, static_cast<std::size_t>(sized->size_bytes), kChangeRoomBytes);
}

}  // namespace

PersonPaths personPathsOf(const std::string& peopleDir, const std::string& personFile) {
  return {peopleDir + personFile + std::string(person_data::kExtension),
          peopleDir + personFile + std::string(journal::kExtension)};
}

nutrition::Requirements PersonFiles::requirements() const {
  return {data.record(person_data::kManualRecord), data.record(person_data::kRdaRecord)};
}

std::optional<journal::Day> PersonFiles::journalDay(int number) const {
  return journal::decodeDay(journalBytes, journal, number);
}

FilesRead readPersonFiles(platform::Pc& pc, const PersonPaths& paths, JournalCache& cache,
                          JournalReading reading) {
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
  try {
    auto bytes = readJournal(pc, paths.journal, reading);
    if (!bytes) return {};
    files.journal = cache.indexOf(*bytes);
    files.journalBytes = std::move(*bytes);
  } catch (const formats::DamagedFile& damage) {
    return {std::nullopt, damagedText(paths.journal, damage)};
  }
  return {std::move(files), {}};
}

}  // namespace diary
