// Helpers for the headless tests of NM2-ANL: an installation in a temporary
// directory with its files built byte by byte, a scripted run that keeps the
// program's state for inspection, and readers for the screen it left.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace anl_test {

namespace fs = std::filesystem;
using platform::NamedKey;
using platform::headless::Outcome;

// A directory of its own for one test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("anl-test-" + std::to_string(random()) + "-" + std::to_string(random()));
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

// ---- Records built byte by byte ----

// A 68-byte record of blanks with texts placed at their offsets.
class Record68 {
 public:
  Record68() : bytes_(68, ' ') {}
  Record68& put(std::size_t offset, std::string_view text) {
    if (offset + text.size() > bytes_.size()) throw std::length_error("field too long");
    bytes_.replace(offset, text.size(), text);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

inline void writeBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Stored password forms (each character code of the blank-padded capitals
// raised by 37), written out by hand.
inline constexpr std::string_view kStoredSecret = "xjhwjyEE";  // "SECRET"
inline constexpr std::string_view kStoredMaster = "rfxyjwEE";  // "MASTER"
inline constexpr std::string_view kStoredBlanks = "EEEEEEEE";  // eight blanks

// The fields of NM2-FIG.CNF that NM2-ANL reads.
struct Configuration {
  std::string defaultPerson = "JOHN    ";
  std::string version = "VERSION 2.3A";
  std::string masterPassword = std::string(kStoredMaster);
  std::string passwordProtection = "N";
  std::string peopleDir = "C:\\DIET\\";
};

inline void writeConfiguration(const fs::path& directory, const Configuration& config) {
  std::string bytes = Record68().put(58, config.defaultPerson).bytes();
  bytes += Record68()
               .put(0, "CONFIGURED")
               .put(25, config.version)
               .put(50, config.masterPassword)
               .put(58, config.passwordProtection)
               .bytes();
  bytes += Record68().put(0, "C:\\FOOD\\").bytes();
  bytes += Record68().put(0, config.peopleDir).bytes();
  writeBytes(directory / "NM2-FIG.CNF", bytes);
}

struct Person {
  std::string name1;
  std::string name2;
  std::string storedPassword;
  std::string dataFile;
};

// DIETPRS.PRS: the header (count text at 0, version at 25), then one record
// per person (name2 at 0, name1 at 25, password at 50, data file at 58).
inline std::string personnelBytes(std::string_view countText, std::string_view version,
                                  const std::vector<Person>& persons) {
  std::string bytes = Record68().put(0, countText).put(25, version).bytes();
  for (const Person& person : persons) {
    bytes += Record68()
                 .put(0, person.name2)
                 .put(25, person.name1)
                 .put(50, person.storedPassword)
                 .put(58, person.dataFile)
                 .bytes();
  }
  return bytes;
}

// A person's data file: 60-byte records of 2-byte little-endian fields.
class DataFile {
 public:
  static constexpr std::size_t kRecordLength = 60;
  explicit DataFile(int records = 372) : bytes_(kRecordLength * records, '\0') {
    if (records >= 372) version("VERSION 2.3A");
  }
  // Field k (1-30) of record n, given as its two bytes.
  DataFile& bytesOf(int record, int k, std::uint8_t low, std::uint8_t high) {
    const std::size_t at = offset(record) + 2 * static_cast<std::size_t>(k - 1);
    bytes_.at(at) = static_cast<char>(low);
    bytes_.at(at + 1) = static_cast<char>(high);
    return *this;
  }
  DataFile& field(int record, int k, int value) {
    const auto word = static_cast<std::uint16_t>(value);
    return bytesOf(record, k, static_cast<std::uint8_t>(word & 0xFF),
                   static_cast<std::uint8_t>(word >> 8));
  }
  // Record 372, bytes 0-11; the rest of the record blank.
  DataFile& version(std::string_view text) {
    bytes_.replace(offset(372), kRecordLength, std::string(kRecordLength, ' '));
    bytes_.replace(offset(372), text.size(), text);
    return *this;
  }
  void write(const fs::path& file) const { writeBytes(file, bytes_); }

 private:
  static std::size_t offset(int record) {
    return kRecordLength * static_cast<std::size_t>(record - 1);
  }
  std::string bytes_;
};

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

// One scripted key: typed characters or a named key.
struct Key {
  Key(const char* typed) : text(typed) {}  // NOLINT: a table of keys reads best unwrapped
  Key(NamedKey key) : named(key) {}        // NOLINT
  std::string text;
  std::optional<NamedKey> named;
};

inline void script(platform::headless::HeadlessBackend& backend, const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.named) {
      backend.press(*key.named);
    } else {
      backend.type(key.text);
    }
  }
}

// A screen observer that keeps every character written, in order, so that
// a test can see a message that is cleared again before anything waits.
class WrittenText : public platform::TextScreenObserver {
 public:
  void cellWritten(int, int, const platform::Cell& cell) override {
    text.push_back(static_cast<char>(cell.character));
  }
  void scrolledUp(int, int) override {}
  void rowsCleared(int, int) override {}
  bool contains(std::string_view part) const { return text.find(part) != std::string::npos; }
  // The parts were written in this order.
  bool inOrder(const std::vector<std::string_view>& parts) const {
    std::size_t from = 0;
    for (std::string_view part : parts) {
      const std::size_t at = text.find(part, from);
      if (at == std::string::npos) return false;
      from = at + part.size();
    }
    return true;
  }
  std::string text;
};

// One run of NM2-ANL in a temporary installation: the current directory
// (with the people directory DIET below it) and the installed programs.
class AnalysisRun {
 public:
  explicit AnalysisRun(platform::headless::Options options = {}) : backend_(options) {}

  const fs::path& directory() const { return current_.path(); }
  fs::path peopleDirectory() const { return directory() / "DIET"; }
  platform::headless::HeadlessBackend& keys() { return backend_; }
  platform::headless::HeadlessBackend& backend() { return backend_; }

  void installNumo() {
    const fs::path file = programs_.path() / "numo";
    std::ofstream{file};
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::replace);
  }

  void configure(const Configuration& config = {}) { writeConfiguration(directory(), config); }
  void writePersonnel(const std::string& bytes) {
    writeBytes(peopleDirectory() / "DIETPRS.PRS", bytes);
  }
  void writeData(std::string_view baseName, const DataFile& data) {
    data.write(peopleDirectory() / (std::string(baseName) + ".PRS"));
  }

  // The standard installation: John (the default person, password SECRET)
  // and Mary (a password of eight blanks), each with a data file.
  void installStandard(const Configuration& config = {}) {
    installNumo();
    configure(config);
    writePersonnel(personnelBytes("3", "VERSION 2.3A",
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
      pc_->keyOn(common::trap::kF10);
      (program_.get()->*routine)();
    });
  }
  // Keeps every character written from now on (call after the first run).
  WrittenText& recordWrittenText() {
    ensureStarted();
    const_cast<platform::TextScreen&>(pc_->textScreen()).setObserver(&written_);
    return written_;
  }

  analysis::Nm2Anl& anl() { return *program_; }
  common::CommonModule& common() { return *common_; }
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
  bool screenShows(std::string_view part) const {
    for (int r = 1; r <= platform::TextScreen::kRows; ++r) {
      if (screen().rowText(r).find(part) != std::string::npos) return true;
    }
    return false;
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

  TempDir current_;
  TempDir programs_;
  platform::headless::HeadlessBackend backend_;
  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<common::CommonModule> common_;
  std::unique_ptr<analysis::Nm2Anl> program_;
  WrittenText written_;
};

// Foreground and background of every cell in [first, last] of a row.
inline ::testing::AssertionResult colouredAs(const AnalysisRun& run, int row, int first, int last,
                                             int foreground, int background) {
  for (int column = first; column <= last; ++column) {
    const platform::Cell& cell = run.cell(row, column);
    if (cell.foreground != foreground || cell.background != background || cell.blink) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << column << " is " << int(cell.foreground) << " on "
             << int(cell.background) << (cell.blink ? " blinking" : "") << ", not " << foreground
             << " on " << background;
    }
  }
  return ::testing::AssertionSuccess();
}

// The give-up key at a disk prompt: anything but F and Enter.
inline constexpr std::string_view kGiveUp = "x";

}  // namespace anl_test
