// A FIFO in place of NM2-FIG.CNF, DIETPRS.PRS or a person's data file: the
// programs reach the error screen with 75 at once instead of waiting in the
// open for a writer that never comes (no key, not even Ctrl-C, ended that).
#include <sys/stat.h>

#include "tests/faults/fault_fixture.hpp"

namespace faults {
namespace {

using test_support::Harness;

void makeFifoInPlaceOf(const test_support::TempDir& dir, std::string_view file) {
  fs::remove(dir.path() / file);
  ASSERT_EQ(::mkfifo((dir.path() / file).c_str(), 0644), 0);
}

RunResult runWithFifo(std::string_view file, ProgramEntry program) {
  Harness h;
  writeInstallation(h.dir);
  makeFifoInPlaceOf(h.dir, file);
  return runProgram(h, program, "\r");
}

TEST(SpecialFileFaults, AFifoInPlaceOfAFileIsTheErrorScreenAtOnce) {
  for (const std::string_view file : {kConfigurationFile, kPersonnelFile, kDataFile}) {
    SCOPED_TRACE(file);
    const RunResult anl = runWithFifo(file, analysis::nm2AnlMain);
    EXPECT_EQ(anl.kind, Kind::Ended) << anl.dump();
    EXPECT_EQ(anl.rows[0], " 75") << anl.dump();
    EXPECT_TRUE(anl.shows("Error 75: Path/File access error")) << anl.dump();
  }
  const RunResult numo = runWithFifo(kConfigurationFile, menu::numoMain);
  EXPECT_EQ(numo.kind, Kind::Ended) << numo.dump();
  EXPECT_EQ(numo.rows[0], " 75            4") << numo.dump();
}

}  // namespace
}  // namespace faults
