// An installation that nm2-data writes, run in-process, into a temporary
// directory of its own for as long as the object lives: the demo
// installation, or a new one that a benchmark fills further.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "tools/data_tool.hpp"

namespace bench {

// The wall clock of the headless back end starts in this year.
inline constexpr int kDemoYear = 1990;

class ToolInstallation {
 public:
  // `command` (demo, init) with `options` after the directory; the command
  // may ask for no password.
  ToolInstallation(const std::string& command, const std::vector<std::string>& options) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "numolog-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = pattern;
    std::vector<std::string> words{command, path_.string()};
    words.insert(words.end(), options.begin(), options.end());
    std::ostringstream out;
    std::ostringstream err;
    NoPasswords passwords;
    platform::Settings settings;
    settings.programDirectory = NUMOLOG_BIN_DIR;  // the shipped activity table
    tools::ToolEnvironment env{out, err, passwords, settings, {kDemoYear, 3, 15}};
    if (tools::runDataTool(words, env) != 0) {
      std::filesystem::remove_all(path_);
      throw std::runtime_error("nm2-data " + command + " failed: " + err.str());
    }
  }
  ~ToolInstallation() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ToolInstallation(const ToolInstallation&) = delete;
  ToolInstallation& operator=(const ToolInstallation&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  class NoPasswords : public tools::PasswordReader {
   public:
    tools::SecretText read(std::string_view, bool) override {
      throw std::runtime_error("nm2-data asked for a password");
    }
  };

  std::filesystem::path path_;
};

// The demo installation that `nm2-data demo` writes (ALEX, password DEMO,
// every day of the year filled in).
class DemoInstallation : public ToolInstallation {
 public:
  DemoInstallation() : ToolInstallation("demo", {"--year", std::to_string(kDemoYear)}) {}
};

}  // namespace bench
