// Helpers for the headless tests of NUMO and the section stand-ins: a
// temporary installation (current directory, configuration file, installed
// programs), a scripted run, and readers for the screen it left.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/config_file.hpp"
#include "menu/menu_tables.hpp"
#include "menu/numo.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace numo_test {

namespace fs = std::filesystem;
using platform::headless::Outcome;

// A directory of its own for one test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("numo-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The fields of NM2-FIG.CNF that NUMO looks at.
struct Configuration {
  std::string status = "CONFIGURED 1990";
  std::string version = "VERSION 2.3A";
  std::string foodDir = "C:\\FOOD\\";
  std::string peopleDir = "C:\\DIET\\";
};

// Writes NM2-FIG.CNF byte by byte: four records of 68 blank-padded bytes,
// each field placed at its own offset.
inline void writeConfiguration(const fs::path& directory, const Configuration& config) {
  using Record = std::array<char, formats::config::kRecordLength>;
  auto put = [](Record& record, std::size_t offset, std::string_view text) {
    if (offset + text.size() > record.size()) throw std::length_error("field too long");
    std::copy(text.begin(), text.end(), record.begin() + static_cast<long>(offset));
  };
  Record defaultPerson;
  defaultPerson.fill(' ');
  put(defaultPerson, 58, "JOHN");
  Record status;
  status.fill(' ');
  put(status, 0, config.status);
  put(status, 25, config.version);
  put(status, 50, "uvwxyz{|");  // a master password in its stored form
  put(status, 58, "N");
  Record food;
  food.fill(' ');
  put(food, 0, config.foodDir);
  Record people;
  people.fill(' ');
  put(people, 0, config.peopleDir);

  std::ofstream file(directory / formats::config::kFileName, std::ios::binary);
  for (const Record* record : {&defaultPerson, &status, &food, &people}) {
    file.write(record->data(), static_cast<std::streamsize>(record->size()));
  }
}

// An empty executable file standing for an installed program.
inline void installProgram(const fs::path& directory, std::string_view name) {
  const fs::path file = directory / name;
  std::ofstream{file};
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::replace);
}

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
  std::vector<Shown> shown;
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

  void configure(const Configuration& config = {}) { writeConfiguration(directory(), config); }

  Outcome run(const std::function<void(platform::Pc&)>& program = menu::numoMain) {
    pc_ = std::make_unique<platform::Pc>(
        backend_, platform::headless::settingsFor(directory(), programDirectory()));
    return platform::headless::run(*pc_, program);
  }

  platform::Pc& pc() { return *pc_; }
  const platform::TextScreen& screen() const { return pc_->textScreen(); }

  // A row without its trailing blanks.
  std::string row(int row) const {
    std::string text = screen().rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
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
  TempDir current_;
  TempDir programs_;
  RecordingBackend backend_;
  std::unique_ptr<platform::Pc> pc_;
};

// The keys that give up on a missing configuration file: any key but F or
// Enter at the disk prompt, then any key at the warning screen.
inline constexpr std::string_view kGiveUpConfiguration = "xx";

// Foreground and background of every cell in [first, last] of a row.
inline ::testing::AssertionResult colouredAs(const NumoRun& run, int row, int first, int last,
                                             int foreground, int background, bool blink = false) {
  for (int column = first; column <= last; ++column) {
    const platform::Cell& cell = run.cell(row, column);
    if (cell.foreground != foreground || cell.background != background || cell.blink != blink) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << column << " is " << int(cell.foreground) << " on "
             << int(cell.background) << (cell.blink ? " blinking" : "") << ", not " << foreground
             << " on " << background << (blink ? " blinking" : "");
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace numo_test
