// Reads every file of an installation as the programs read them and lists
// what they would refuse (errors) and what works but is likely a mistake
// (notes), the temporary files of interrupted writes among them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/installation.hpp"

namespace tools {

struct CheckReport {
  std::vector<std::string> errors;
  std::vector<std::string> notes;
  long persons = 0;  // person records looked at
  // Temporary files left by interrupted writes whose writer is gone: what
  // `check --repair` removes.
  std::vector<std::filesystem::path> leftTemporaries;
};

CheckReport checkInstallation(const Installation& installation);

}  // namespace tools
