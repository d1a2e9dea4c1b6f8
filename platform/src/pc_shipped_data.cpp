// The data that comes with NUMOLOG, read through the Pc: the shipped files
// beside the programs, for the set-up of a new installation.
#include <algorithm>
#include <system_error>

#include "host_errors.hpp"
#include "pc_state.hpp"
#include "platform/dos_error.hpp"
#include "platform/host/plain_file.hpp"
#include "platform/pc.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A name inside the shipped directory: relative, without "..".
bool staysInside(const fs::path& name) {
  if (name.empty() || name.is_absolute()) return false;
  return std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

std::optional<FileBytes> Pc::readShippedFile(std::string_view name, std::size_t limit_bytes) {
  State& state = *state_;
  std::optional<FileBytes> contents;
  state.retryUntilDone([&] {
    const fs::path relative(name);
    if (!staysInside(relative)) return dos_error::kBadFileName;
    const fs::path shipped = shippedDataDirectory(state.settings);
    if (shipped.empty()) return dos_error::kFileNotFound;
    const fs::path path = shipped / relative;
    host::ReadFile read = host::readPlainFile(path, limit_bytes);
    if (!read.result.ok()) return dosErrorOf(read.result);
    contents = FileBytes{std::move(read.bytes), read.size_bytes};
    return 0;
  });
  return contents;
}

std::vector<std::string> Pc::shippedFiles(std::string_view directory) {
  state_->service();
  std::vector<std::string> names;
  const fs::path relative(directory);
  const fs::path shipped = shippedDataDirectory(state_->settings);
  if (shipped.empty() || !staysInside(relative)) return names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(shipped / relative, error)) {
    std::error_code kindError;
    if (entry.is_regular_file(kindError)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
