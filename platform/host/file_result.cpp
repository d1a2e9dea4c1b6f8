#include "platform/host/file_result.hpp"

#include <cstring>

namespace platform::host {

FileResult FileResult::failure(int errnoValue, std::filesystem::path path, bool directoryMissing) {
  FileResult result;
  result.errnoValue = errnoValue;
  result.directoryMissing = directoryMissing;
  result.path = std::move(path);
  return result;
}

FileResult FileResult::refused(Refusal refusal, std::filesystem::path path) {
  FileResult result;
  result.refusal = refusal;
  result.path = std::move(path);
  return result;
}

std::string describe(const FileResult& result) {
  const std::string path = result.path.string();
  switch (result.refusal) {
    case Refusal::SymbolicLink:
      return path + " is a symbolic link";
    case Refusal::NotPlainFile:
      return path + " is not a plain file";
    case Refusal::Exists:
      return path + " exists";
    case Refusal::None:
      break;
  }
  if (result.errnoValue == 0) return path + ": done";
  if (result.directoryMissing) return path + ": its directory is missing";
  return path + ": " + std::strerror(result.errnoValue);
}

}  // namespace platform::host
