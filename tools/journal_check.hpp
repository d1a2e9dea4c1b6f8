// What nm2-data check finds wrong with a person's journal: a damaged
// journal, a year other than the data file's, and day records that differ
// from what their journal days compute to.
#pragma once

#include <string>
#include <vector>

#include "formats/personnel_file.hpp"
#include "formats/record_file.hpp"
#include "tools/installation_files.hpp"

namespace tools {

// Appends one text per fault to `errors`; `data` is the person's data file.
void checkJournal(const Installation& installation, const Configuration& config,
                  const formats::personnel::PersonRecord& person, const formats::RecordFile& data,
                  std::vector<std::string>& errors);

// The activity table of the installation: damaged is an error, missing a
// note (the diary then offers only the persons' own activities).
void checkActivityTable(const Installation& installation, const Configuration& config,
                        std::vector<std::string>& errors, std::vector<std::string>& notes);

}  // namespace tools
