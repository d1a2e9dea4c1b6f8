// The files a new installation starts with, from the data that comes with
// NUMOLOG: the starter food files (when the food directory holds no food
// file; those are the person's and stay) and the activity table (when the
// people directory has none: it may hold the persons' own activities).
// A file shipped damaged is left out, and the installation works without
// what was not shipped.
#include <algorithm>

#include "formats/activity_table.hpp"
#include "formats/file_damage.hpp"
#include "formats/food_file.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {

constexpr std::string_view kShippedFoods = "foods";
constexpr std::string_view kShippedActivities = "activities";
constexpr std::size_t kActivityTableBytes =
    formats::activities::kRecordLength * (formats::activities::kMaxActivities + 2);

bool holdsFoodFiles(platform::Pc& pc, const std::string& foodDir) {
  const std::optional<std::vector<std::string>> names = pc.listFiles(foodDir + "*.*");
  if (!names) return true;  // not to be listed: nothing is put there
  for (const std::string& name : *names) {
    if (formats::food::fileNumberOfName(name)) return true;
  }
  return false;
}

}  // namespace

bool Nm2Cnf::planStarterFiles(const std::string& foodDir, const std::string& peopleDir,
                              std::vector<StarterFile>& files) {
  files.clear();
  if (!holdsFoodFiles(pc, foodDir)) {
    for (const std::string& name : pc.shippedFiles(kShippedFoods)) {
      if (!formats::food::fileNumberOfName(name)) continue;
      std::optional<platform::FileBytes> read = pc.readShippedFile(
          std::string(kShippedFoods) + "/" + name, formats::food::kLargestFileSize);
      if (!read) return false;
      if (!formats::food::decodeFoodFile(read->bytes).file) continue;
      files.push_back({foodDir + name, std::move(read->bytes)});
    }
  }

  const std::string table(formats::activities::kFileName);
  const std::vector<std::string> shipped = pc.shippedFiles(kShippedActivities);
  if (!pc.fileExists(peopleDir + table) &&
      std::find(shipped.begin(), shipped.end(), table) != shipped.end()) {
    std::optional<platform::FileBytes> read =
        pc.readShippedFile(std::string(kShippedActivities) + "/" + table, kActivityTableBytes);
    if (!read) return false;
    try {
      static_cast<void>(formats::activities::decodeActivityTable(read->bytes));
      files.push_back({peopleDir + table, std::move(read->bytes)});
    } catch (const formats::DamagedFile&) {
      // Shipped damaged: the diary names a missing table, and nothing is lost.
    }
  }
  return true;
}

}  // namespace utilities
