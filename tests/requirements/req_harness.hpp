// Helpers for the headless tests of NM2-REQ: an installation in a temporary
// directory (its files built byte by byte by the installation fixture), a
// scripted run that keeps the program's state for inspection, and the
// fields of the data file read back by their byte offsets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "requirements/nm2_req.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/section_run.hpp"

namespace req_test {

using namespace test_support::section_names;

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
class RequirementsRun : public test_support::SectionRun<requirements::Nm2Req, SteppingBackend> {
 public:
  using SectionRun::SectionRun;

  void install(const InstallationSetup& setup = {}, const DataFile& johnsData = DataFile()) {
    installNumo();
    Configuration config;
    config.note = std::string(setup.units);
    config.passwordProtection = setup.protection ? "Y" : "N";
    write("NM2-FIG.CNF", test_support::configurationBytes(config));
    write("DIET/DIETPRS.PRS", test_support::standardPersonnelBytes(
                                  setup.protection ? test_support::storedPasswordOf("SECRET")
                                                   : std::string(test_support::kStoredBlanks)));
    writeData("JOHN", johnsData);
    writeData("MARY", DataFile());
  }
  void writeData(std::string_view baseName, const DataFile& data) const {
    write("DIET/" + std::string(baseName) + ".PRS", data.bytes());
  }
  std::string johnsFile() const { return read(kJohnsFile); }

  requirements::Nm2Req& req() { return program(); }
  bool showsMenu() const { return row(4) == std::string(14, ' ') + "REQUIREMENTS SECTION"; }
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
