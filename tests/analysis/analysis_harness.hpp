// Helpers for the headless tests of NM2-ANL: an installation in a temporary
// directory (its files built byte by byte by the installation fixture), a
// scripted run that keeps the program's state for inspection, and readers
// for the screen it left.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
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
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/written_text.hpp"

namespace anl_test {

namespace fs = std::filesystem;
using platform::NamedKey;
using platform::headless::Outcome;

using test_support::Configuration;
using test_support::DataFile;
using test_support::Key;
using test_support::kStoredBlanks;
using test_support::kStoredMaster;
using test_support::kStoredSecret;
using test_support::Person;
using test_support::personnelBytes;
using test_support::record68;
using test_support::script;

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

using test_support::WrittenText;

// One run of NM2-ANL in a temporary installation: the current directory
// (with the people directory DIET below it) and the installed programs.
class AnalysisRun {
 public:
  explicit AnalysisRun(platform::headless::Options options = {}) : backend_(options) {}

  const fs::path& directory() const { return current_.path(); }
  fs::path peopleDirectory() const { return directory() / "DIET"; }
  platform::headless::HeadlessBackend& keys() { return backend_; }
  platform::headless::HeadlessBackend& backend() { return backend_; }

  void installNumo() { test_support::installProgram(programs_.path(), "numo"); }

  void configure(const Configuration& config = {}) {
    write("NM2-FIG.CNF", test_support::configurationBytes(config));
  }
  void writePersonnel(std::string_view bytes) { write("DIET/DIETPRS.PRS", bytes); }
  void writeData(std::string_view baseName, const DataFile& data) {
    write("DIET/" + std::string(baseName) + ".PRS", data.bytes());
  }
  // A file of the current directory ("/" between the parts).
  void write(std::string_view relativePath, std::string_view bytes) {
    current_.write(relativePath, bytes);
  }

  // The standard installation: John (the default person, password SECRET)
  // and Mary (a password of eight blanks), each with a data file.
  void installStandard(const Configuration& config = {}) {
    installNumo();
    configure(config);
    writePersonnel(personnelBytes("3", test_support::kCurrentVersion,
                                  {{"John", "Smith", std::string(kStoredSecret), "JOHN"},
                                   {"Mary", "Jones", std::string(kStoredBlanks), "MARY"}}));
    writeData("JOHN", johnsData());
    writeData("MARY", marysData());
  }

  // Starts NM2-ANL; the state object stays for inspection afterwards.
  Outcome run() {
    return call([this] { program_->run(); });
  }
  // Runs one routine of the program (on the state the last run left).
  Outcome call(const std::function<void()>& routine) {
    if (!pc_) {
      pc_ = std::make_unique<platform::Pc>(
          backend_, platform::headless::settingsFor(directory(), programs_.path()));
      common_ = std::make_unique<common::CommonModule>(*pc_, common::ProgramKind::Analysis);
      program_ = std::make_unique<analysis::Nm2Anl>(*common_);
    }
    return platform::headless::run(*pc_, [&](platform::Pc&) { routine(); });
  }
  // Runs one menu item as the menu does: the screen cleared, F10 trapped.
  Outcome menuItem(void (analysis::Nm2Anl::*routine)()) {
    return call([this, routine] {
      pc_->cls();
      common::trapOn(*pc_, common::KeyTrap::F10);
      (program_.get()->*routine)();
    });
  }
  // Keeps every character written from now on.
  WrittenText& recordWrittenText() {
    ensureStarted();
    pc_->addTextObserver(written_);
    return written_;
  }

  analysis::Nm2Anl& anl() { return *program_; }
  common::CommonModule& common() { return *common_; }
  platform::Pc& pc() { return *pc_; }
  const platform::TextScreen& screen() const { return pc_->textScreen(); }

  // A row without its trailing blanks.
  std::string row(int row) const { return test_support::rowText(screen(), row); }
  std::string text(int row, int column, std::size_t length) const {
    return screen().rowText(row).substr(static_cast<std::size_t>(column - 1), length);
  }
  const platform::Cell& cell(int row, int column) const { return screen().cell(row, column); }
  bool screenShows(std::string_view part) const {
    return test_support::findText(screen(), part).has_value();
  }

  bool showsMainMenu() const { return row(7) == "What do you want to do?"; }
  // The menu item drawn in red on brown; 0 when none is, -1 when several are.
  int highlightedItem() const {
    int found = 0;
    for (int item = 1; item <= 8; ++item) {
      if (cell(7 + item, 1).background == 6) found = found == 0 ? item : -1;
    }
    return found;
  }

 private:
  void ensureStarted() {
    if (!pc_) call([] {});
  }

  test_support::TempDir current_;
  test_support::TempDir programs_;
  platform::headless::HeadlessBackend backend_;
  WrittenText written_;  // made before the Pc that tells it, so it outlives it
  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<common::CommonModule> common_;
  std::unique_ptr<analysis::Nm2Anl> program_;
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
