#include "tests/support/headless_harness.hpp"

namespace test_support {

std::filesystem::path builtProgramDirectory() {
  return NUMOLOG_BIN_DIR;
}

Harness::Harness(platform::headless::Options options, const std::filesystem::path& programDirectory)
    : backend(options),
      pc(backend, platform::headless::settingsFor(dir.path(), programDirectory)) {}

platform::headless::Outcome Harness::run(const std::function<void(platform::Pc&)>& program) {
  return platform::headless::run(pc, program);
}

}  // namespace test_support
