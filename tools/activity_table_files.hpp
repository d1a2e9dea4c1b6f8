// The activity table of an installation (ACTIVITY.TBL in the people
// directory) and the shipped one a new installation starts with
// (share/numolog/activities/ACTIVITY.TBL beside the executables).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/settings.hpp"
#include "tools/installation_files.hpp"

namespace tools {

std::string activityTableDosPath(const Configuration& config);

std::filesystem::path shippedActivityTablePath(const platform::Settings& settings);

// What init and demo do about the table: write the shipped one where there
// is none yet, keep one that is there (it may hold the persons' own
// activities, which a new configuration must not lose).
struct ActivityTablePlan {
  std::filesystem::path path;
  std::optional<std::vector<std::uint8_t>> bytes;  // nullopt: keep the table that is there
};

// Throws DataError when the shipped table is missing or damaged (the
// installation of NUMOLOG itself is incomplete) or the place cannot be
// written to.
ActivityTablePlan planActivityTable(const Installation& installation, const Configuration& config,
                                    const platform::Settings& settings);

// Tells on `out` what became of the table once the command's files are
// written (the planned table is one of them).
void reportActivityTable(const ActivityTablePlan& plan, std::ostream& out);

}  // namespace tools
