#include "tools/made_directories.hpp"

#include <system_error>

#include "platform/host/installation_lock.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace fs = std::filesystem;

MadeDirectories::~MadeDirectories() {
  for (auto directory = made_.rbegin(); directory != made_.rend(); ++directory) {
    std::error_code ignored;
    fs::remove(*directory / platform::host::kLockFileName, ignored);
    fs::remove(*directory, ignored);  // only when empty
  }
}

void MadeDirectories::makeHostDirectory(const fs::path& directory) {
  fs::path absolute = fs::absolute(directory).lexically_normal();
  if (absolute.filename().empty()) absolute = absolute.parent_path();  // "dir/"
  std::vector<fs::path> missing;
  for (fs::path step = absolute; !step.empty(); step = step.parent_path()) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(step, error))) break;
    missing.push_back(step);
    if (step == step.parent_path()) break;
  }
  for (auto step = missing.rbegin(); step != missing.rend(); ++step) {
    std::error_code error;
    fs::create_directory(*step, error);
    if (error) throw DataError("cannot create " + step->string() + ": " + error.message());
    made_.push_back(*step);
  }
}

void MadeDirectories::makeDosDirectories(const Installation& installation,
                                         std::string_view dosDirectory) {
  installation.makeDirectories(dosDirectory, made_);
}

}  // namespace tools
