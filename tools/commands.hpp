// The subcommands of nm2-data, one file each.
#pragma once

#include <string_view>

#include "tools/arguments.hpp"
#include "tools/data_tool.hpp"

namespace tools {

struct Command {
  std::string_view name;     // "init", "person add"
  std::string_view summary;  // one line for the command list
  std::string_view help;     // the whole --help text
  OptionSpec options;
  int (*run)(const Arguments& args, ToolEnvironment& env);
};

const Command& initCommand();
const Command& personAddCommand();
const Command& personListCommand();
const Command& personRemoveCommand();
const Command& personPasswdCommand();
const Command& importCommand();
const Command& requirementsCommand();
const Command& requirementsComputeCommand();
const Command& exportCommand();
const Command& journalExportCommand();
const Command& checkCommand();
const Command& demoCommand();
const Command& graphCommand();
const Command& foodsImportCommand();
const Command& foodsExportCommand();
const Command& foodsAddCsvCommand();

}  // namespace tools
