#include "diary/food_files.hpp"

#include "diary/quiet_errors.hpp"
#include "formats/food_file.hpp"

namespace diary {
namespace {

namespace food = formats::food;

constexpr std::string_view kFoodFilePattern = "*.FDT";

// A file larger than the format allows is refused as over-long after
// reading one byte more than that.
constexpr std::size_t kFoodFileLimitBytes = food::kLargestFileSize + 1;

void readOneFile(common::CommonModule& common, const std::string& path, int number,
                 nutrition::FoodCatalogue& catalogue) {
  const QuietErrors errors(common);
  const auto bytes = common.pc.readFile(path, kFoodFileLimitBytes);
  if (!bytes) {
    catalogue.skipFile(number, food::FileProblem::Unreadable, errors.text());
  } else if (bytes->size_bytes > bytes->bytes.size()) {
    catalogue.skipFile(number, food::FileProblem::OverLong,
                       std::to_string(bytes->size_bytes) + " bytes");
  } else {
    catalogue.addFile(number, bytes->bytes);
  }
}

}  // namespace

FoodFilesRead readFoodFiles(common::CommonModule& common, const std::string& foodDir) {
  FoodFilesRead read;
  std::optional<std::vector<std::string>> names;
  {
    const QuietErrors errors(common);
    names = common.pc.listFiles(foodDir + std::string(kFoodFilePattern));
    if (!names) {
      read.problems.push_back("The food directory " + foodDir + " cannot be read (" +
                              errors.text() + ")");
      return read;
    }
  }
  for (const std::string& name : *names) {
    if (const auto number = food::fileNumberOfName(name)) {
      readOneFile(common, foodDir + name, *number, read.catalogue);
    }
  }
  for (const nutrition::SkippedFile& skipped : read.catalogue.skipped()) {
    std::string text = food::fileName(skipped.file) + " " + food::problemText(skipped.problem);
    if (!skipped.detail.empty()) text += " (" + skipped.detail + ")";
    read.problems.push_back(text + ": it is left out");
  }
  return read;
}

}  // namespace diary
