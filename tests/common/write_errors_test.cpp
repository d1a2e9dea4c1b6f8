// The sections' failed writes: the error line on row 24, a key, the file
// trap back in place, and the answer to the caller.
#include "common/write_errors.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <span>

#include "module_fixture.hpp"

namespace common::module_test {
namespace {

using platform::host::WriteStep;

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

constexpr int kStatusRow = 24;

class WriteErrorLine : public ::testing::Test {
 protected:
  // Runs the guarded write of "new" into MARY.PRS as a program would.
  platform::headless::Outcome writeMary() {
    return m.run([this] {
      written = writeWithErrorLine(m.module,
                                   [this] { return m.pc.writeFile("MARY.PRS", bytesOf("new")); });
    });
  }

  // The module's file trap is the one installed: a missing file reaches
  // its disk prompt (which the key "x" leaves).
  void expectFileTrapInPlace() {
    m.backend.type("x");
    m.run([this] {
      m.module.locateResult = common::LocateResult::Opened;
      m.pc.open(1, "MISSING.DAT");
    });
    EXPECT_EQ(m.module.locateResult, common::LocateResult::FileMissing);
  }

  ModuleRun m;
  std::optional<bool> written;
};

TEST_F(WriteErrorLine, ASucceededWriteShowsNothingAndWaitsForNoKey) {
  m.directory.write("MARY.PRS", "old");
  m.module.selectFileTrap();
  writeMary();
  EXPECT_EQ(written, true);
  EXPECT_EQ(m.directory.read("MARY.PRS"), "new");
  EXPECT_EQ(m.row(kStatusRow), "");
  expectFileTrapInPlace();
}

TEST_F(WriteErrorLine, AFailedWriteShowsTheErrorLineUntilAKey) {
  struct Case {
    WriteStep step;
    int errnoValue;
    const char* line;
  };
  for (const Case& c : {Case{WriteStep::Write, ENOSPC, "Error 61: Disk full"},
                        Case{WriteStep::CreateTemporary, EROFS, "Error 70: Permission denied"},
                        Case{WriteStep::CreateTemporary, ENOENT, "Error 76: Path not found"},
                        Case{WriteStep::SyncFile, EIO, "Error 57: Device I/O error"}}) {
    SCOPED_TRACE(c.line);
    m.directory.write("MARY.PRS", "old");
    m.backend.failWrite(c.step, c.errnoValue);
    m.backend.type("k");
    const auto outcome = writeMary();
    EXPECT_EQ(outcome.kind, platform::headless::Outcome::Kind::Ended);
    EXPECT_EQ(written, false);
    EXPECT_EQ(m.row(kStatusRow), c.line);
    EXPECT_EQ(m.backend.keysLeft(), 0u) << "the key was waited for";
    EXPECT_EQ(m.directory.read("MARY.PRS"), "old");
  }
  expectFileTrapInPlace();
}

TEST_F(WriteErrorLine, AnInstallationLockedTooLongIsPermissionDenied) {
  platform::headless::HeadlessBackend otherBackend;
  platform::Pc other(otherBackend, platform::headless::settingsFor(m.directory.path()));
  const auto held = other.lockInstallation();
  ASSERT_TRUE(held);
  m.backend.type("k");
  m.run([this] {
    written = writeWithErrorLine(m.module, [this] {
      const auto lock = m.pc.lockInstallation();
      return lock && m.pc.writeFile("MARY.PRS", bytesOf("new"));
    });
  });
  EXPECT_EQ(written, false);
  EXPECT_EQ(m.row(kStatusRow), "Error 70: Permission denied");
  EXPECT_FALSE(m.directory.exists("MARY.PRS"));
}

TEST_F(WriteErrorLine, CtrlCAtTheErrorLineEndsTheProgram) {
  m.backend.failWrite(WriteStep::Write, ENOSPC);
  m.backend.press(platform::NamedKey::CtrlC);
  writeMary();
  EXPECT_FALSE(written.has_value()) << "the program ended before the routine returned";
  EXPECT_EQ(m.row(kStatusRow), "Error 61: Disk full");
}

TEST_F(WriteErrorLine, AWriteTheCallerRefusedShowsNothing) {
  m.run([this] { written = writeWithErrorLine(m.module, [] { return false; }); });
  EXPECT_EQ(written, false);
  EXPECT_EQ(m.row(kStatusRow), "");
}

}  // namespace
}  // namespace common::module_test
