// NM2-REQ on an installation whose files and directories are read-only,
// for real (as an unprivileged user when the suite runs as root): both of
// its writes are refused with the error line of the disk, the program goes
// back to its menu, and every file stays as it was, byte for byte.
#include "requirements/nm2_req.hpp"
#include "tests/faults/fault_fixture.hpp"

namespace faults {
namespace {

using platform::NamedKey;

using KeyScript = std::function<void(platform::headless::HeadlessBackend&)>;

// One run of NM2-REQ in the installation with these keys: the screen it
// left.
std::vector<std::string> runWith(const test_support::TempDir& dir, const KeyScript& keys,
                                 std::string_view more = {}) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(dir.path()));
  keys(backend);
  backend.type(more);
  platform::headless::run(pc, requirements::nm2ReqMain);
  return test_support::screenRows(pc.textScreen());
}

// Row 24 at a write's error line, and where a key leads from there.
std::string writeAttempt(const test_support::TempDir& dir, const std::string& what,
                         const KeyScript& keys) {
  const std::string line = what + ": " + runWith(dir, keys)[23] + "\n";
  const bool menu = runWith(dir, keys, " ")[3].find("REQUIREMENTS SECTION") != std::string::npos;
  return line + what + (menu ? ": back at the menu\n" : ": not at the menu\n");
}

TEST(RequirementsReadOnly, BothWritesAreRefusedAndNothingChanges) {
  test_support::TempDir dir;
  writeInstallation(dir);
  {
    // The lock file, as the first program that locked left it.
    platform::headless::HeadlessBackend backend;
    platform::Pc pc(backend, platform::headless::settingsFor(dir.path()));
    ASSERT_TRUE(pc.lockInstallation());
  }
  openTreeToOthers(dir.path());
  const ReadOnlyTree readOnly(dir.path());
  const Snapshot before = snapshot(dir.path());

  const auto summary = inChildWithoutRoot([&] {
    return writeAttempt(dir, "RDA", [](auto& keys) { keys.type("270\r176\r30\rM\r\r3\r1\rY"); }) +
           writeAttempt(dir, "Manual",
                        [](auto& keys) { keys.type("32500\r").press(NamedKey::F10).type("Y"); });
  });
  if (!summary) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(*summary,
            "RDA: Error 75: Path/File access error\nRDA: back at the menu\n"
            "Manual: Error 75: Path/File access error\nManual: back at the menu\n");
  EXPECT_EQ(differences(before, snapshot(dir.path())), "");
}

}  // namespace
}  // namespace faults
