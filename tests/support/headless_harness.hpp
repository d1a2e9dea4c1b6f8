// One headless run of a program in a test: a temporary directory as the
// current directory of the emulated DOS, the headless back end with its key
// script, and the Pc on them.
//
//   test_support::Harness h;
//   h.dir.write("NM2-FIG.CNF", bytes);
//   h.backend.type("2");
//   const auto outcome = h.run(menu::runNumo);
//   EXPECT_EQ(h.row(5), "                   CENTRAL MENU");
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"

namespace test_support {

// Where the built programs are (the build's bin directory).
std::filesystem::path builtProgramDirectory();

struct Harness {
  // `programDirectory` holds the installed programs (default: none, so
  // only program files in `dir` are found).
  explicit Harness(platform::headless::Options options = {},
                   const std::filesystem::path& programDirectory = {});

  TempDir dir;
  platform::headless::HeadlessBackend backend;
  platform::Pc pc;

  // Runs the program until it ends, starts another program or runs out of
  // keys.
  platform::headless::Outcome run(const std::function<void(platform::Pc&)>& program);

  const platform::TextScreen& screen() const { return pc.textScreen(); }
  std::string row(int r) const { return rowText(screen(), r); }
  std::string dump() const { return screenDump(screen()); }
  ::testing::AssertionResult hasColors(int r, int column, int length, Colors colors) const {
    return test_support::hasColors(screen(), r, column, length, colors);
  }
};

}  // namespace test_support
