// The default person's data file spoiled: NM2-ANL refuses a file without
// its version record, reads a short or oversized one by its records, stops
// with the error screen when it cannot be read, and never crashes.
#include "tests/faults/fault_fixture.hpp"

namespace faults {
namespace {

using test_support::Harness;

constexpr std::string_view kBadVersion =
    " You are now working file on NO ONE SELECTED   Bad Version for selected name";
constexpr std::string_view kMenuQuestion = "What do you want to do?";
constexpr std::size_t kRecordLength = 60;

RunResult runWithDataFile(const std::string& data, std::string_view keys) {
  Harness h;
  writeInstallation(h.dir);
  h.dir.write(kDataFile, data);
  return runProgram(h, analysis::nm2AnlMain, keys);
}

TEST(DataFileFaults, AFileTooShortToHoldItsVersionIsRefused) {
  const std::string whole = dataFile();
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"one byte", "\x01"},
      {"cut inside day record 101", whole.substr(0, 100 * kRecordLength + 17)},
      {"the days only", whole.substr(0, 366 * kRecordLength)},
      {"cut inside the version text", whole.substr(0, 371 * kRecordLength + 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The one-day report is refused: the menu is drawn again.
    const RunResult result = runWithDataFile(c.bytes, "5");
    EXPECT_EQ(result.rows[5], kBadVersion) << result.dump();
    EXPECT_EQ(result.rows[6], kMenuQuestion) << result.dump();
  }
}

TEST(DataFileFaults, AFileCutAfterItsVersionTextIsReadByItsRecords) {
  const RunResult result = runWithDataFile(dataFile().substr(0, 371 * kRecordLength + 20), "5\rN");
  EXPECT_EQ(result.rows[6], "JOHN SMITH                                         15 MAR 1990")
      << result.dump();
  EXPECT_EQ(result.rows[8], "Daily Calories                          2074      100       100")
      << result.dump();
}

TEST(DataFileFaults, AnOversizedFileIsReadByItsRecords) {
  Harness h;
  writeInstallation(h.dir);
  growTo(h.dir, kDataFile, std::uintmax_t{1} << 31);
  const RunResult result = runProgram(h, analysis::nm2AnlMain, "6N");
  EXPECT_EQ(result.rows[9], "Daily Calories                          2074      100       100")
      << result.dump();
}

TEST(DataFileFaults, ADirectoryInPlaceOfTheFileIsAnAccessError) {
  Harness h;
  writeInstallation(h.dir);
  makeDirectoryInPlaceOf(h.dir, kDataFile);
  expectAnalysisAccessError(runProgram(h, analysis::nm2AnlMain, "\r"));
}

TEST(DataFileFaults, AFileWithoutReadPermissionIsAnAccessError) {
  Harness h;
  writeInstallation(h.dir);
  openTreeToOthers(h.dir.path());
  fs::permissions(h.dir.path() / kDataFile, fs::perms::none);
  const std::optional<RunResult> result =
      runWithoutRoot([&] { return runProgram(h, analysis::nm2AnlMain, "\r"); });
  if (!result) GTEST_SKIP() << "cannot run as an unprivileged user here";
  expectAnalysisAccessError(*result);
}

}  // namespace
}  // namespace faults
