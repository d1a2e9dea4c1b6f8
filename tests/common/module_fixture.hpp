// A common module on a headless PC in a scratch directory, for the tests of
// the common routines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_module.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"

namespace common::module_test {

struct ModuleSetup {
  ProgramKind program = ProgramKind::Analysis;
  platform::headless::Options options{};
  // Changes to the settings of the PC (drive directories) before it starts.
  std::function<void(platform::Settings&, const std::filesystem::path& directory)> settings;
};

class ModuleRun {
 public:
  explicit ModuleRun(const ModuleSetup& setup = {})
      : backend(setup.options), pc(backend, settingsFor(setup)), module(pc, setup.program) {}

  // Runs `body` as the program until it returns, ends, starts another
  // program or runs out of scripted keys.
  platform::headless::Outcome run(const std::function<void()>& body) {
    return platform::headless::run(pc, [&](platform::Pc&) { body(); });
  }

  // A row of the text screen without its trailing blanks.
  std::string row(int r) const { return test_support::rowText(pc.textScreen(), r); }
  std::vector<std::string> rows(int from, int to) const {
    std::vector<std::string> out;
    for (int r = from; r <= to; ++r) out.push_back(row(r));
    return out;
  }
  // The screen's rows without trailing blanks, and without the blank rows
  // at its end.
  std::vector<std::string> screenLines() const {
    std::vector<std::string> out = rows(1, platform::TextScreen::kRows);
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }
  const platform::Cell& cell(int r, int c) const { return pc.textScreen().cell(r, c); }

  test_support::TempDir directory;
  platform::headless::HeadlessBackend backend;
  platform::Pc pc;
  CommonModule module;

 private:
  platform::Settings settingsFor(const ModuleSetup& setup) {
    platform::Settings s = platform::headless::settingsFor(directory.path());
    if (setup.settings) setup.settings(s, directory.path());
    return s;
  }
};

// The colours of a cell as the program set them (a blinking foreground
// counts 16 more).
inline int foregroundOf(const platform::Cell& cell) {
  return cell.foreground + (cell.blink ? 16 : 0);
}

}  // namespace common::module_test
