#include "common/directory_split.hpp"

namespace common {
namespace {
constexpr char kSeparator = '\\';
constexpr std::size_t kDriveLength = 2;  // "A:"
}  // namespace

DirectorySplit splitDirectory(std::string_view directory) {
  const bool hasDrive = directory.size() >= kDriveLength && directory[1] == ':';
  const std::string_view drive = hasDrive ? directory.substr(0, kDriveLength) : std::string_view{};
  std::string_view path = directory.substr(drive.size());
  if (path.empty() || path == std::string_view{&kSeparator, 1}) {
    return {std::string(directory), std::string(directory)};
  }
  if (path.back() == kSeparator) path.remove_suffix(1);
  const std::size_t last = path.rfind(kSeparator);
  if (last == std::string_view::npos) return {std::string(drive), std::string(path)};
  return {std::string(drive) + std::string(path.substr(0, last + 1)),
          std::string(path.substr(last + 1))};
}

}  // namespace common
