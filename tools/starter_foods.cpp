#include "tools/starter_foods.hpp"

#include <map>

#include "formats/food_file.hpp"
#include "tools/food_directory.hpp"
#include "tools/host_files.hpp"
#include "tools/shared_data.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace fs = std::filesystem;
namespace food = formats::food;

std::vector<FoodFileWrite> starterFoodWrites(const Installation& installation,
                                             const Configuration& configuration,
                                             const platform::Settings& settings,
                                             std::ostream& notes) {
  const FoodDirectory directory(installation, configuration);
  if (!directory.presentFiles().empty()) {
    return {};
  }
  const fs::path shipped = sharedDataDirectory(settings) / "foods";
  std::map<int, fs::path> starters;
  std::error_code error;
  // Without the directory of the executables (the tool run in-process)
  // there is no shared data directory to look in.
  if (!settings.programDirectory.empty()) {
    for (const auto& entry : fs::directory_iterator(shipped, error)) {
      if (const auto number = food::fileNumberOfName(entry.path().filename().string())) {
        starters.emplace(*number, entry.path());
      }
    }
  }
  if (starters.empty()) {
    notes << "note: no starter food files in " << shipped.string()
          << "; the food directory stays empty\n";
    return {};
  }
  std::vector<FoodFileWrite> writes;
  for (const auto& [number, path] : starters) {
    auto bytes = readWholeHostFile(path);
    const auto reading = food::decodeFoodFile(bytes);
    if (!reading.file) {
      throw DataError("the starter food file " + path.string() + " " +
                      food::problemText(reading.problem) + " (" + reading.detail + ")");
    }
    writes.push_back({installation.placeForWriting(directory.dosPath(number)), std::move(bytes)});
  }
  return writes;
}

}  // namespace tools
