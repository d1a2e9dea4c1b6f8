// nm2-data: writes and reads the data files (set-up, import, export, demo).
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "platform/host/descriptor_output.hpp"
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
  // Written through a buffer of our own, so that a failed write keeps its
  // reason for the message.
  platform::host::DescriptorOutput standardOutput(platform::host::kStandardOutputFd);
  std::ostream out(&standardOutput);
  tools::ToolEnvironment env{out, std::cerr, passwords,
                             platform::Settings::fromEnvironment(argv[0]), systemDate()};
  return tools::runDataTool(args, env);
}
