// The files that come with NUMOLOG and start a new installation, as 'init'
// and 'demo' plan them among the files they write: the starter food files
// (none when the food directory holds food files already) and the shipped
// activity table (none when the installation has one, which may hold the
// persons' own activities).
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <vector>

#include "platform/settings.hpp"
#include "tools/activity_table_files.hpp"
#include "tools/host_files.hpp"
#include "tools/installation.hpp"
#include "tools/installation_files.hpp"

namespace tools {

struct ShippedFiles {
  std::size_t foodFiles = 0;            // starter food files planned
  std::filesystem::path foodDirectory;  // where they go, when there are any
  ActivityTablePlan activityTable;
};

// Appends the starter food files, each checked to be new, and then the
// activity table to `writes`. Notes go to `notes` (NUMOLOG installed
// without starter files); throws DataError when a shipped file is damaged
// or missing, or a place cannot be written to.
ShippedFiles planShippedFiles(const Installation& installation, const Configuration& config,
                              const platform::Settings& settings, std::ostream& notes,
                              std::vector<PlannedWrite>& writes);

}  // namespace tools
