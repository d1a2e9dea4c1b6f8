// The demo installation that `nm2-data demo` writes (ALEX, password DEMO,
// every day of the year filled in), in a temporary directory of its own
// for as long as the object lives.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/data_tool.hpp"

namespace bench {

// The wall clock of the headless back end starts in this year.
inline constexpr int kDemoYear = 1990;

class DemoInstallation {
 public:
  DemoInstallation() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "numolog-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = pattern;
    std::ostringstream out;
    std::ostringstream err;
    NoPasswords passwords;
    platform::Settings settings;
    settings.programDirectory = NUMOLOG_BIN_DIR;  // the shipped activity table
    tools::ToolEnvironment env{out, err, passwords, settings, {kDemoYear, 3, 15}};
    if (tools::runDataTool({"demo", path_.string(), "--year", std::to_string(kDemoYear)}, env) !=
        0) {
      throw std::runtime_error("nm2-data demo failed: " + err.str());
    }
  }
  ~DemoInstallation() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DemoInstallation(const DemoInstallation&) = delete;
  DemoInstallation& operator=(const DemoInstallation&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  // The demo command asks for no password.
  class NoPasswords : public tools::PasswordReader {
   public:
    tools::SecretText read(std::string_view, bool) override {
      throw std::runtime_error("the demo asked for a password");
    }
  };

  std::filesystem::path path_;
};

}  // namespace bench
