// Helpers for the headless tests of NM2-CNF: an installation in a temporary
// directory (its files built byte by byte by the installation fixture), a
// scripted run that keeps the program's state for inspection, the files it
// left read back, and readers for the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "formats/journal_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/written_text.hpp"
#include "utilities/nm2_cnf.hpp"

namespace cnf_test {

namespace fs = std::filesystem;
using platform::NamedKey;
using platform::headless::Outcome;
using Kind = platform::headless::Outcome::Kind;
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
using test_support::storedPasswordOf;

inline constexpr std::string_view kConfigFile = "NM2-FIG.CNF";
inline constexpr std::string_view kPersonnelFile = "DIET/DIETPRS.PRS";
inline constexpr std::string_view kJohnsFile = "DIET/JOHN.PRS";
inline constexpr std::string_view kMarysFile = "DIET/MARY.PRS";

// Record n (from 1) of a file's bytes, of records `length` bytes long.
inline std::string recordOf(const std::string& bytes, std::size_t length, std::size_t n) {
  const std::size_t start = length * (n - 1);
  return start < bytes.size() ? bytes.substr(start, length) : std::string();
}
// The signed 16-bit little-endian field k (from 1) of a 60-byte record.
inline int fieldOf(const std::string& record, int k) {
  const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
  const auto low = static_cast<unsigned char>(record[at]);
  const auto high = static_cast<unsigned char>(record[at + 1]);
  return static_cast<std::int16_t>(low | (high << 8));
}

// John's data file: day 5 holds 2100 calories eaten, the requirements
// 100 + k (manual) and 200 + k (RDA), the year 1990.
inline DataFile johnsData() {
  DataFile data;
  data.field(5, 4, 2100).field(74, 3, 180);
  for (int k = 1; k <= 24; ++k) data.field(367, k, 100 + k).field(371, k, 200 + k);
  data.version("VERSION 2.3A1990");
  return data;
}

// A journal of 1990 with one entry, entered totals, on each of the days.
inline std::string journalOfDays(std::initializer_list<int> days) {
  namespace journal = formats::journal;
  journal::Journal diary;
  diary.year = 1990;
  for (const int day : days) {
    journal::TotalsEntry totals;
    totals.field[4] = 1000;
    journal::DayHeader header;
    header.restMetMilli = 1200;  // the MET of waking rest
    diary.days.push_back({day, header, {totals}});
  }
  const std::vector<std::uint8_t> bytes = journal::encodeJournal(diary);
  return {bytes.begin(), bytes.end()};
}

// The standard installation in `dir`: NUMO as a program file, the
// configuration, John (the default person, password SECRET, a data file of
// 1990) and Mary (no password, a data file without a year).
inline void installStandardFiles(const test_support::TempDir& dir,
                                 const Configuration& config = {}) {
  dir.write("NUMO.EXE", "");
  dir.write(kConfigFile, test_support::configurationBytes(config));
  dir.write(kPersonnelFile,
            personnelBytes("3", test_support::kCurrentVersion,
                           {{"John", "Smith", std::string(kStoredSecret), "JOHN"},
                            {"Mary", "Jones", std::string(kStoredBlanks), "MARY"}}));
  dir.write(kJohnsFile, johnsData().bytes());
  dir.write(kMarysFile, DataFile().field(5, 4, 1800).bytes());
}

// One run of NM2-CNF in a temporary installation: the current directory
// (people directory DIET below it) and NUMO as a program file there.
class UtilitiesRun {
 public:
  explicit UtilitiesRun(platform::headless::Options options = {}) : backend_(options) {}

  const fs::path& directory() const { return current_.path(); }
  const test_support::TempDir& dir() const { return current_; }
  platform::headless::HeadlessBackend& keys() { return backend_; }
  platform::headless::HeadlessBackend& backend() { return backend_; }
  // Changes to the settings of the PC (drive directories) before it starts.
  void settings(std::function<void(platform::Settings&)> change) { settings_ = std::move(change); }

  void installNumo() { write("NUMO.EXE", ""); }
  void configure(const Configuration& config = {}) {
    write(kConfigFile, test_support::configurationBytes(config));
  }
  void write(std::string_view relativePath, std::string_view bytes) {
    current_.write(relativePath, bytes);
  }
  std::string read(std::string_view relativePath) const { return current_.read(relativePath); }
  bool exists(std::string_view relativePath) const { return current_.exists(relativePath); }

  // John (the default person, password SECRET, a data file of 1990) and
  // Mary (no password, a data file without a year).
  void installStandard(const Configuration& config = {}) {
    installNumo();
    configure(config);
    write(kPersonnelFile, personnelBytes("3", test_support::kCurrentVersion,
                                         {{"John", "Smith", std::string(kStoredSecret), "JOHN"},
                                          {"Mary", "Jones", std::string(kStoredBlanks), "MARY"}}));
    write(kJohnsFile, johnsData().bytes());
    write(kMarysFile, DataFile().field(5, 4, 1800).bytes());
  }

  // Starts NM2-CNF; the state object stays for inspection afterwards.
  Outcome run() {
    return call([this] { program_->run(); });
  }
  Outcome run(const std::vector<Key>& keys) {
    script(backend_, keys);
    return run();
  }
  // Runs one routine of the program on the state the last run left.
  Outcome call(const std::function<void()>& routine) {
    if (!pc_) {
      platform::Settings settings = platform::headless::settingsFor(directory());
      if (settings_) settings_(settings);
      pc_ = std::make_unique<platform::Pc>(backend_, settings);
      common_ = std::make_unique<common::CommonModule>(*pc_, common::ProgramKind::CentralMenu);
      program_ = std::make_unique<utilities::Nm2Cnf>(*common_);
    }
    return platform::headless::run(*pc_, [&](platform::Pc&) { routine(); });
  }
  // Keeps every character written from now on.
  test_support::WrittenText& recordWrittenText() {
    if (!pc_) call([] {});
    pc_->addTextObserver(written_);
    return written_;
  }

  utilities::Nm2Cnf& cnf() { return *program_; }
  common::CommonModule& common() { return *common_; }
  platform::Pc& pc() { return *pc_; }
  const platform::TextScreen& screen() const { return pc_->textScreen(); }

  std::string row(int row) const { return test_support::rowText(screen(), row); }
  bool screenShows(std::string_view part) const {
    return test_support::findText(screen(), part).has_value();
  }
  std::string dump() const { return test_support::screenDump(screen()); }
  // The message of the status line.
  std::string status() const { return row(24); }
  bool showsMenu() const { return row(4).find("UTILITIES SECTION") != std::string::npos; }

 private:
  test_support::TempDir current_;
  platform::headless::HeadlessBackend backend_;
  std::function<void(platform::Settings&)> settings_;
  test_support::WrittenText written_;  // made before the Pc that tells it, so it outlives it
  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<common::CommonModule> common_;
  std::unique_ptr<utilities::Nm2Cnf> program_;
};

}  // namespace cnf_test
