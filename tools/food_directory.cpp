#include "tools/food_directory.hpp"

#include "formats/food_file.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace fs = std::filesystem;
namespace food = formats::food;

FoodDirectory::FoodDirectory(const Installation& installation, const Configuration& configuration)
    : installation_(installation), foodDir_(configuration.foodDir()) {}

std::string FoodDirectory::dosPath(int fileNumber) const {
  return foodDir_ + food::fileName(fileNumber);
}

std::vector<int> FoodDirectory::presentFiles() const {
  std::vector<int> present;
  for (int n = food::kFirstFileNumber; n <= food::kLastFileNumber; ++n) {
    if (installation_.resolve(dosPath(n)).exists) {
      present.push_back(n);
    }
  }
  return present;
}

nutrition::FoodCatalogue FoodDirectory::read() const {
  nutrition::FoodCatalogue catalogue;
  for (const int n : presentFiles()) {
    const fs::path path = installation_.resolve(dosPath(n)).path;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
      catalogue.skipFile(n, food::FileProblem::NotAFile,
                         fs::is_directory(path, error) ? "a directory" : "not a plain file");
      continue;
    }
    const auto size = fs::file_size(path, error);
    if (!error && size > food::kLargestFileSize) {
      catalogue.skipFile(n, food::FileProblem::OverLong,
                         std::to_string(size) + " bytes, more than a food file can hold");
      continue;
    }
    try {
      catalogue.addFile(n, readWholeHostFile(path));
    } catch (const DataError& failure) {
      catalogue.skipFile(n, food::FileProblem::Unreadable, failure.what());
    }
  }
  return catalogue;
}

void FoodDirectory::write(const std::vector<PlannedFoodFile>& files, Existing existing,
                          platform::host::WriteFaults* faults) const {
  std::vector<PlannedWrite> planned;
  planned.reserve(files.size());
  for (const PlannedFoodFile& file : files) {
    const fs::path path = installation_.placeForWriting(dosPath(file.number));
    if (existing == Existing::Refuse) {
      requireAbsent(path);
    } else {
      requireWritable(path, existing);
    }
    planned.push_back({path, food::encodeFoodFile(file.file)});
  }
  writeHostFiles(planned, {}, existing, faults);
}

std::string skippedText(const nutrition::SkippedFile& skipped) {
  // The detail may quote bytes of the file; none reaches the terminal as a
  // control byte.
  std::string detail;
  for (const char c : skipped.detail) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= ' ' && code < 0x7F) {
      detail += c;
    } else {
      const std::string quoted = inQuotes(std::string(1, c));  // "\xHH"
      detail += quoted.substr(1, quoted.size() - 2);
    }
  }
  return food::fileName(skipped.file) + " " + food::problemText(skipped.problem) + " (" + detail +
         ")";
}

}  // namespace tools
