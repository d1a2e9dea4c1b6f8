// Helpers for the headless tests of NM2-ANL: an installation in a temporary
// directory (its files built byte by byte by the installation fixture), a
// scripted run that keeps the program's state for inspection, and readers
// for the screen it left.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/section_run.hpp"
#include "tests/support/written_text.hpp"

namespace anl_test {

using namespace test_support::section_names;

// The day values that tell the two standard persons' files apart.
inline constexpr int kJohnDay5Calories = 2100;
inline constexpr int kMaryDay5Calories = 1800;

inline DataFile johnsData() {
  DataFile data;
  data.field(5, 4, kJohnDay5Calories);
  for (int k = 1; k <= 24; ++k) data.field(367, k, 100 + k).field(371, k, 200 + k);
  return data;
}
inline DataFile marysData() {
  DataFile data;
  data.field(5, 4, kMaryDay5Calories);
  return data;
}

// One run of NM2-ANL in a temporary installation: the current directory
// (with the people directory DIET below it) and the installed programs.
class AnalysisRun : public test_support::SectionRun<analysis::Nm2Anl> {
 public:
  using SectionRun::SectionRun;

  fs::path peopleDirectory() const { return directory() / "DIET"; }

  void configure(const Configuration& config = {}) const {
    write("NM2-FIG.CNF", test_support::configurationBytes(config));
  }
  void writePersonnel(std::string_view bytes) const { write("DIET/DIETPRS.PRS", bytes); }
  void writeData(std::string_view baseName, const DataFile& data) const {
    write("DIET/" + std::string(baseName) + ".PRS", data.bytes());
  }

  // The standard installation: John (the default person, password SECRET)
  // and Mary (a password of eight blanks), each with a data file.
  void installStandard(const Configuration& config = {}) {
    installNumo();
    configure(config);
    writePersonnel(test_support::standardPersonnelBytes());
    writeData("JOHN", johnsData());
    writeData("MARY", marysData());
  }

  // Runs one menu item as the menu does: the screen cleared, F10 trapped.
  Outcome menuItem(void (analysis::Nm2Anl::*routine)()) {
    return call([this, routine] {
      pc().cls();
      common::trapOn(pc(), common::KeyTrap::F10);
      (program().*routine)();
    });
  }

  analysis::Nm2Anl& anl() { return program(); }

  std::string text(int row, int column, std::size_t length) const {
    return screen().rowText(row).substr(static_cast<std::size_t>(column - 1), length);
  }
  const platform::Cell& cell(int row, int column) const { return screen().cell(row, column); }

  bool showsMainMenu() const { return row(7) == "What do you want to do?"; }
  // The menu item drawn in red on brown; 0 when none is, -1 when several are.
  int highlightedItem() const {
    int found = 0;
    for (int item = 1; item <= 8; ++item) {
      if (cell(7 + item, 1).background == 6) found = found == 0 ? item : -1;
    }
    return found;
  }
};

// Foreground and background of every cell in [first, last] of a row.
inline ::testing::AssertionResult colouredAs(const AnalysisRun& run, int row, int first, int last,
                                             int foreground, int background) {
  return test_support::hasColors(run.screen(), row, first, last - first + 1,
                                 {foreground, background});
}

// The give-up key at a disk prompt: anything but F and Enter.
inline constexpr std::string_view kGiveUp = "x";

}  // namespace anl_test
