// Helpers for the headless tests of NUMO and the section stand-ins: a
// temporary installation (current directory, configuration file built by
// the installation fixture, installed programs), a scripted run, and readers
// for the screen it left.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_tables.hpp"
#include "menu/numo.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"

namespace numo_test {

namespace fs = std::filesystem;
using platform::headless::Outcome;
using test_support::Configuration;
using test_support::installProgram;

inline constexpr std::array<std::string_view, 6> kAllPrograms{"numo",    "nm2-anl", "nm2-din",
                                                              "nm2-fod", "nm2-req", "nm2-cnf"};

// A headless back end that keeps a copy of every screen it was shown, with
// the virtual time it was shown at.
class RecordingBackend : public platform::headless::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  struct Shown {
    std::chrono::milliseconds at;
    platform::TextScreen screen;
  };
  void present(const platform::Frame& frame) override {
    HeadlessBackend::present(frame);
    shown.push_back({elapsed(), frame.text});
  }
  // Run whenever the emulated PC looks for keys, which it does between the
  // program's steps: a test can change the world behind the program there.
  void readKeys(platform::TimePoint deadline, bool wantKey,
                std::vector<platform::KeyEvent>& out) override {
    if (betweenSteps) betweenSteps();
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }
  std::vector<Shown> shown;
  std::function<void()> betweenSteps;
};

// One run of a program in a temporary installation.
class NumoRun {
 public:
  explicit NumoRun(platform::headless::Options options = {}) : backend_(options) {
    for (std::string_view name : kAllPrograms) installProgram(programs_.path(), name);
  }

  const fs::path& directory() const { return current_.path(); }
  const fs::path& programDirectory() const { return programs_.path(); }
  RecordingBackend& keys() { return backend_; }
  RecordingBackend& backend() { return backend_; }

  void configure(const Configuration& config = {}) {
    current_.write("NM2-FIG.CNF", test_support::configurationBytes(config));
  }

  Outcome run(const std::function<void(platform::Pc&)>& program = menu::numoMain) {
    pc_ = std::make_unique<platform::Pc>(
        backend_, platform::headless::settingsFor(directory(), programDirectory()));
    return platform::headless::run(*pc_, program);
  }

  platform::Pc& pc() { return *pc_; }
  const platform::TextScreen& screen() const { return pc_->textScreen(); }

  // A row without its trailing blanks.
  std::string row(int row) const { return test_support::rowText(screen(), row); }
  std::string text(int row, int column, std::size_t length) const {
    return screen().rowText(row).substr(static_cast<std::size_t>(column - 1), length);
  }
  const platform::Cell& cell(int row, int column) const { return screen().cell(row, column); }

  // The menu item drawn in red on brown; 0 when none is, -1 when several are.
  int highlightedItem() const {
    int found = 0;
    for (const menu::MenuItem& item : menu::kMenuItems) {
      if (cell(item.row, 1).background == 6) found = found == 0 ? item.number : -1;
    }
    return found;
  }

  bool showsMenu() const { return row(5) == std::string(19, ' ') + "CENTRAL MENU"; }

 private:
  test_support::TempDir current_;
  test_support::TempDir programs_;
  RecordingBackend backend_;
  std::unique_ptr<platform::Pc> pc_;
};

// The keys that give up on a missing configuration file: any key but F or
// Enter at the disk prompt, then any key at the warning screen.
inline constexpr std::string_view kGiveUpConfiguration = "xx";

// Foreground and background of every cell in [first, last] of a row.
inline ::testing::AssertionResult colouredAs(const NumoRun& run, int row, int first, int last,
                                             int foreground, int background, bool blink = false) {
  return test_support::hasColors(
      run.screen(), row, first, last - first + 1,
      {foreground + (blink ? test_support::kBlinkOffset : 0), background});
}

// The background of every cell in [first, last] of a row (for blanks, whose
// foreground nobody sees).
inline ::testing::AssertionResult onBackground(const NumoRun& run, int row, int first, int last,
                                               int background) {
  for (int column = first; column <= last; ++column) {
    if (run.cell(row, column).background != background) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << column << " is on "
             << int(run.cell(row, column).background) << ", not on " << background;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace numo_test
