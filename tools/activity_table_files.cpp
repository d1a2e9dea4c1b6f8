#include "tools/activity_table_files.hpp"

#include "formats/activity_table.hpp"
#include "formats/file_damage.hpp"
#include "tools/diary_file_reads.hpp"
#include "tools/host_files.hpp"
#include "tools/shared_data.hpp"
#include "tools/tool_error.hpp"

namespace tools {

std::string activityTableDosPath(const Configuration& config) {
  return config.peopleDir() + std::string(formats::activities::kFileName);
}

std::filesystem::path shippedActivityTablePath(const platform::Settings& settings) {
  return sharedDataDirectory(settings) / "activities" / formats::activities::kFileName;
}

ActivityTablePlan planActivityTable(const Installation& installation, const Configuration& config,
                                    const platform::Settings& settings) {
  ActivityTablePlan plan{installation.placeForWriting(activityTableDosPath(config)), std::nullopt};
  std::error_code absent;
  if (std::filesystem::exists(std::filesystem::symlink_status(plan.path, absent))) {
    return plan;
  }
  const auto shipped = shippedActivityTablePath(settings);
  std::error_code missing;
  if (!std::filesystem::is_regular_file(shipped, missing)) {
    throw DataError("the shipped activity table " + shipped.string() +
                    " is missing: NUMOLOG is not installed completely");
  }
  auto bytes = readDiaryFile(shipped, activityTableLimitBytes());
  try {
    static_cast<void>(formats::activities::decodeActivityTable(bytes));
  } catch (const formats::DamagedFile& damage) {
    throw DataError("the shipped activity table " + shipped.string() +
                    " is damaged: " + damage.what());
  }
  plan.bytes = std::move(bytes);
  return plan;
}

void reportActivityTable(const ActivityTablePlan& plan, std::ostream& out) {
  if (!plan.bytes) {
    out << "kept " << plan.path.string() << " (the activity table that is there)\n";
    return;
  }
  out << "wrote " << plan.path.string() << '\n';
}

}  // namespace tools
