// Reads every file of an installation as the programs read them and lists
// what they would refuse (errors) and what works but is likely a mistake
// (notes).
#pragma once

#include <string>
#include <vector>

#include "tools/installation.hpp"

namespace tools {

struct CheckReport {
  std::vector<std::string> errors;
  std::vector<std::string> notes;
  long persons = 0;  // person records looked at
};

CheckReport checkInstallation(const Installation& installation);

}  // namespace tools
