// nm2-data: writes and reads the data files (set-up, import, export, demo).
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "platform/settings.hpp"
#include "platform/terminal/core_dumps.hpp"
#include "tools/data_tool.hpp"

namespace {

tools::CivilDate systemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  constexpr int kTmYearBase = 1900;
  return {local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

int main(int argc, char** argv) {
  // Passwords typed at the prompt or piped in pass through memory that a
  // core file would keep.
  platform::terminal::disableCoreDumps();
  const std::vector<std::string> args(argv + 1, argv + argc);
  tools::StandardInputPasswords passwords;
  tools::ToolEnvironment env{std::cout, std::cerr, passwords,
                             platform::Settings::fromEnvironment(argv[0]), systemDate()};
  return tools::runDataTool(args, env);
}
