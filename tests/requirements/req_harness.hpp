// Helpers for the headless tests of NM2-REQ: an installation in a temporary
// directory (its files built byte by byte by the installation fixture), a
// scripted run that keeps the program's state for inspection, and the
// fields of the data file read back by their byte offsets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_module.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "requirements/nm2_req.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"

namespace req_test {

namespace fs = std::filesystem;
using platform::NamedKey;
using platform::headless::Outcome;
using Kind = platform::headless::Outcome::Kind;
using test_support::Configuration;
using test_support::DataFile;
using test_support::Key;
using test_support::script;

// Record 1 of the configuration, bytes 0-4: the units and the first weekday.
inline constexpr std::string_view kMetricUnits = "KGCM1";
inline constexpr std::string_view kImperialUnits = "LBIN1";

inline constexpr int kInputsRecord = 368;
inline constexpr std::string_view kJohnsFile = "DIET/JOHN.PRS";

// The rows of the section's screens that the tests read.
inline constexpr int kStatusRow = 24;

// A headless back end that runs a test's step whenever the program looks
// for keys, which it does between its steps: the test can change the files
// behind the program's back there, as another program would.
class SteppingBackend : public platform::headless::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void readKeys(platform::TimePoint deadline, bool wantKey,
                std::vector<platform::KeyEvent>& out) override {
    if (betweenSteps) {
      betweenSteps();
    }
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }
  std::function<void()> betweenSteps;
};

// Field k (1-30) of record n of a data file's bytes, read at its offset:
// 60 bytes a record, two a field, the low byte first. Past the end: 0.
inline int fieldAt(const std::string& bytes, int record, int k) {
  const std::size_t at =
      static_cast<std::size_t>(record - 1) * 60 + static_cast<std::size_t>(k - 1) * 2;
  if (at + 1 >= bytes.size()) {
    return 0;
  }
  const auto low = static_cast<std::uint8_t>(bytes[at]);
  const auto high = static_cast<std::uint8_t>(bytes[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Fields 1-24 of a record.
inline std::vector<int> itemsAt(const std::string& bytes, int record) {
  std::vector<int> items;
  for (int k = 1; k <= 24; ++k) {
    items.push_back(fieldAt(bytes, record, k));
  }
  return items;
}

// The standard persons: John Smith (the default person) and Mary Jones,
// neither with a password; the installation in imperial units unless the
// test says otherwise.
struct InstallationSetup {
  std::string_view units = kImperialUnits;
  bool protection = false;
};

// One run of NM2-REQ in a temporary installation: the current directory
// (with the people directory DIET below it) and the installed programs.
class RequirementsRun {
 public:
  explicit RequirementsRun(platform::headless::Options options = {}) : backend_(options) {}

  const fs::path& directory() const { return current_.path(); }
  SteppingBackend& keys() { return backend_; }

  void install(const InstallationSetup& setup = {}, const DataFile& johnsData = DataFile()) {
    test_support::installProgram(programs_.path(), "numo");
    Configuration config;
    config.note = std::string(setup.units);
    config.passwordProtection = setup.protection ? "Y" : "N";
    write("NM2-FIG.CNF", test_support::configurationBytes(config));
    const std::string secret = setup.protection ? test_support::storedPasswordOf("SECRET")
                                                : std::string(test_support::kStoredBlanks);
    write("DIET/DIETPRS.PRS",
          test_support::personnelBytes(
              "3", test_support::kCurrentVersion,
              {{"John", "Smith", secret, "JOHN"},
               {"Mary", "Jones", std::string(test_support::kStoredBlanks), "MARY"}}));
    writeData("JOHN", johnsData);
    writeData("MARY", DataFile());
  }
  void writeData(std::string_view baseName, const DataFile& data) {
    write("DIET/" + std::string(baseName) + ".PRS", data.bytes());
  }
  void write(std::string_view relativePath, std::string_view bytes) {
    current_.write(relativePath, bytes);
  }
  std::string read(std::string_view relativePath) const { return current_.read(relativePath); }
  std::string johnsFile() const { return read(kJohnsFile); }

  // Starts NM2-REQ; the state object stays for inspection afterwards.
  Outcome run() {
    return call([this] { program_->run(); });
  }
  // Runs one routine of the program (on the state the last run left).
  Outcome call(const std::function<void()>& routine) {
    if (!pc_) {
      pc_ = std::make_unique<platform::Pc>(
          backend_, platform::headless::settingsFor(directory(), programs_.path()));
      common_ = std::make_unique<common::CommonModule>(*pc_, common::ProgramKind::Analysis);
      program_ = std::make_unique<requirements::Nm2Req>(*common_);
    }
    return platform::headless::run(*pc_, [&](platform::Pc&) { routine(); });
  }

  requirements::Nm2Req& req() { return *program_; }
  platform::Pc& pc() { return *pc_; }
  const platform::TextScreen& screen() const { return pc_->textScreen(); }
  std::string row(int r) const { return test_support::rowText(screen(), r); }
  std::string dump() const { return test_support::screenDump(screen()); }
  bool shows(std::string_view part) const {
    return test_support::findText(screen(), part).has_value();
  }
  bool showsMenu() const { return row(4) == std::string(14, ' ') + "REQUIREMENTS SECTION"; }
  ::testing::AssertionResult coloured(int r, int column, int length,
                                      test_support::Colors colors) const {
    return test_support::hasColors(screen(), r, column, length, colors);
  }

 private:
  test_support::TempDir current_;
  test_support::TempDir programs_;
  SteppingBackend backend_;
  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<common::CommonModule> common_;
  std::unique_ptr<requirements::Nm2Req> program_;
};

// The keys of the inputs form for a whole set of values, each ended with
// Enter (an empty one keeps the value shown); the last Enter (on the
// equation) computes.
inline std::string formKeys(std::string_view height, std::string_view weight, std::string_view age,
                            std::string_view sex, std::string_view stage, std::string_view activity,
                            std::string_view method = "1") {
  std::string keys;
  for (std::string_view value : {height, weight, age, sex, stage, activity, method}) {
    keys += std::string(value) + "\r";
  }
  return keys;
}

}  // namespace req_test
