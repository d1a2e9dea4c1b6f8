// Helpers for the headless tests of NM2-CNF: an installation in a temporary
// directory (its files built byte by byte by the installation fixture), a
// scripted run that keeps the program's state for inspection, the files it
// left read back, and readers for the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "formats/journal_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/section_run.hpp"
#include "utilities/nm2_cnf.hpp"

namespace cnf_test {

using namespace test_support::section_names;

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
  dir.write(kPersonnelFile, test_support::standardPersonnelBytes());
  dir.write(kJohnsFile, johnsData().bytes());
  dir.write(kMarysFile, DataFile().field(5, 4, 1800).bytes());
}

// One run of NM2-CNF in a temporary installation: the current directory
// (people directory DIET below it) and NUMO as a program file there.
class UtilitiesRun : public test_support::SectionRun<utilities::Nm2Cnf> {
 public:
  explicit UtilitiesRun(platform::headless::Options options = {})
      : SectionRun(options,
                   {common::ProgramKind::CentralMenu, test_support::ProgramPlace::Unspecified}) {}

  void installNumo() const { write("NUMO.EXE", ""); }
  void configure(const Configuration& config = {}) const {
    write(kConfigFile, test_support::configurationBytes(config));
  }

  // John (the default person, password SECRET, a data file of 1990) and
  // Mary (no password, a data file without a year).
  void installStandard(const Configuration& config = {}) const {
    installStandardFiles(dir(), config);
  }

  using SectionRun::run;
  Outcome run(const std::vector<Key>& keys) {
    script(backend(), keys);
    return run();
  }

  utilities::Nm2Cnf& cnf() { return program(); }
  // The message of the status line.
  std::string status() const { return row(24); }
  bool showsMenu() const { return row(4).find("UTILITIES SECTION") != std::string::npos; }
};

}  // namespace cnf_test
