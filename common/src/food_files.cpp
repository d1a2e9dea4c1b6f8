// Reading the food files through the emulated PC, each under an error trap
// of its own, so that a file that cannot be read is listed instead of
// stopping the program.
#include "common/food_files.hpp"

#include <algorithm>

#include "common/quiet_errors.hpp"
#include "formats/food_file.hpp"
#include "platform/dos_error.hpp"

namespace common {
namespace {

namespace food = formats::food;
namespace dos_error = platform::dos_error;

constexpr char kDosSeparator = '\\';
constexpr char kPrintableReplacement = '?';
constexpr unsigned char kDelete = 0x7F;

enum class FileFound { Absent, Taken, Skipped, DirectoryMissing };

// Reads one food file into the catalogue.
FileFound readOne(CommonModule& module, QuietErrors& kept, nutrition::FoodCatalogue& catalogue,
                  int fileNumber) {
  platform::Pc& pc = module.pc;
  const std::string path = foodFilePath(module, fileNumber);
  if (pc.directoryExists(path)) {
    catalogue.skipFile(fileNumber, food::FileProblem::NotAFile, "a directory");
    return FileFound::Skipped;
  }
  // One byte past the largest file tells an over-long file without reading it all.
  const auto read = pc.readFile(path, food::kLargestFileSize + 1);
  const int error = kept.take();
  if (!read) {
    switch (error) {
      case dos_error::kFileNotFound:
        return FileFound::Absent;
      case dos_error::kPathNotFound:
        return FileFound::DirectoryMissing;
      case dos_error::kPathFileAccessError:
        catalogue.skipFile(fileNumber, food::FileProblem::NotAFile, "not a plain file");
        return FileFound::Skipped;
      default:
        catalogue.skipFile(fileNumber, food::FileProblem::Unreadable, dosErrorText(error));
        return FileFound::Skipped;
    }
  }
  if (read->size_bytes > food::kLargestFileSize) {
    catalogue.skipFile(fileNumber, food::FileProblem::OverLong,
                       std::to_string(read->size_bytes) + " bytes, more than a food file holds");
    return FileFound::Skipped;
  }
  return catalogue.addFile(fileNumber, read->bytes) ? FileFound::Taken : FileFound::Skipped;
}

}  // namespace

std::string foodDirectory(const CommonModule& module) {
  std::string directory = module.foodDir;
  if (!directory.empty() && directory.back() != kDosSeparator && directory.back() != '/' &&
      directory.back() != ':') {
    directory += kDosSeparator;
  }
  return directory;
}

std::string foodFilePath(const CommonModule& module, int fileNumber) {
  return foodDirectory(module) + food::fileName(fileNumber);
}

nutrition::FoodCatalogue readFoodFiles(CommonModule& module) {
  nutrition::FoodCatalogue catalogue;
  QuietErrors kept(module);
  for (int n = food::kFirstFileNumber; n <= food::kLastFileNumber; ++n) {
    if (readOne(module, kept, catalogue, n) == FileFound::DirectoryMissing) break;
  }
  return catalogue;
}

void rereadFoodFile(CommonModule& module, nutrition::FoodCatalogue& catalogue, int fileNumber) {
  QuietErrors kept(module);
  const FileFound found = readOne(module, kept, catalogue, fileNumber);
  if (found == FileFound::Absent || found == FileFound::DirectoryMissing) {
    catalogue.removeFile(fileNumber);
  }
}

bool foodFileNumberFree(const nutrition::FoodCatalogue& catalogue, int fileNumber) {
  return catalogue.file(fileNumber) == nullptr && skippedFoodFile(catalogue, fileNumber) == nullptr;
}

const nutrition::SkippedFile* skippedFoodFile(const nutrition::FoodCatalogue& catalogue,
                                              int fileNumber) {
  const auto& skipped = catalogue.skipped();
  const auto found = std::find_if(skipped.begin(), skipped.end(),
                                  [&](const auto& file) { return file.file == fileNumber; });
  return found == skipped.end() ? nullptr : &*found;
}

std::string skippedFileText(const nutrition::SkippedFile& skipped) {
  // The detail may quote bytes of the file; none reaches the screen as a
  // control character.
  std::string detail = skipped.detail;
  std::replace_if(
      detail.begin(), detail.end(),
      [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < ' ' || code == kDelete;
      },
      kPrintableReplacement);
  return food::fileName(skipped.file) + " " + food::problemText(skipped.problem) + " (" + detail +
         ")";
}

}  // namespace common
