// The files of the person worked, as the diary reads them through the
// emulated PC: the data file (NAME.PRS, its 372 records) and the diary
// journal beside it (NAME.JRN). Each is read whole or not used at all: a
// data file of another size or version, or a journal any record of which
// does not decode, is named in a refusal and left as it is, and nothing is
// computed or written from it. The journal stays its bytes and the index
// of its days; the day worked on is decoded from them when it is asked for.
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
  // As read (with room for a changed day when read to be changed); empty
  // when there is no journal yet.
  std::vector<std::uint8_t> journalBytes;
  formats::journal::JournalIndex journal;  // where the days of journalBytes stand

  nutrition::Requirements requirements() const;
  // The journal's day of that number; nothing when it holds none.
  std::optional<formats::journal::Day> journalDay(int number) const;
};

// How the journal is read.
enum class JournalReading {
  // In one read, as the file is at that moment: for what a screen shows.
  Whole,
  // In blocks, into bytes with room for the changed day's new records, so
  // that a change works in the one copy of the file that it writes back.
  // Only under the installation's lock, which keeps the file as it is from
  // the look at its size to the last block.
  ToChange,
};

struct FilesRead {
  std::optional<PersonFiles> files;
  // Why the files cannot be used, naming the file; empty when a read
  // failed with a DOS error, which went to the error trap.
  std::string refusal;
};

// Reads both files; a missing journal is an empty one. The journal's index
// is taken from `cache` when its bytes are the ones indexed last. Failures
// of the reads go to the error trap that is set.
FilesRead readPersonFiles(platform::Pc& pc, const PersonPaths& paths, JournalCache& cache,
                          JournalReading reading = JournalReading::Whole);

}  // namespace diary
