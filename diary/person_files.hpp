// The files of the person worked, as the diary reads them through the
// emulated PC: the data file (NAME.PRS, its 372 records) and the diary
// journal beside it (NAME.JRN). Each is read whole or not used at all: a
// data file of another size or version, or a journal that does not decode,
// is named in a refusal and left as it is, and nothing is computed or
// written from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diary/journal_cache.hpp"
#include "formats/data_file_image.hpp"
#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"
#include "nutrition/day_header.hpp"
#include "platform/pc.hpp"

namespace diary {

// The DOS paths of a person's files.
struct PersonPaths {
  std::string dataFile;  // PEOPLE\ALEX.PRS
  std::string journal;   // PEOPLE\ALEX.JRN
};

// The DOS paths for the data file base name `personFile` in `peopleDir`.
PersonPaths personPathsOf(const std::string& peopleDir, const std::string& personFile);

struct PersonFiles {
  formats::person_data::DataFileImage data;  // all 372 records
  formats::journal::Journal journal;
  std::vector<std::uint8_t> journalBytes;  // as read; empty when there is no journal yet

  nutrition::Requirements requirements() const;
};

struct FilesRead {
  std::optional<PersonFiles> files;
  // Why the files cannot be used, naming the file; empty when a read
  // failed with a DOS error, which went to the error trap.
  std::string refusal;
};

// Reads both files; a missing journal is an empty one. The journal is
// taken from `cache` when its bytes are the ones decoded last; give it back
// with returnJournal. Failures of the reads go to the error trap that is
// set.
FilesRead readPersonFiles(platform::Pc& pc, const PersonPaths& paths, JournalCache& cache);

// Gives the journal of files read, unchanged, back to the cache.
void returnJournal(PersonFiles& files, JournalCache& cache);

}  // namespace diary
