// A person's diary journal (the data file's base name with ".JRN", beside
// the data file), read as the diary reads it: whole, or refused.
#pragma once

#include <string>
#include <string_view>

#include "formats/journal_file.hpp"
#include "formats/personnel_file.hpp"
#include "tools/installation_files.hpp"

namespace tools {

std::string journalDosPath(const Configuration& config, std::string_view dataFile);

struct PersonJournal {
  std::string dosPath;
  bool exists = false;  // without a journal every day with values is entered totals
  formats::journal::Journal journal;
};

// Throws DataError naming the journal when it is there but damaged or not a
// plain file; nothing of a damaged journal is handed back.
PersonJournal readJournal(const Installation& installation, const Configuration& config,
                          const formats::personnel::PersonRecord& person);

}  // namespace tools
