// The Pc's writes on a read-only installation, for real: as an unprivileged
// user (a child that gave up root when the suite runs as root), every write
// is refused with the DOS error the trap gets, nothing changes, and the
// installation lock still works where its lock file exists.
#include <array>
#include <span>

#include "tests/faults/fault_fixture.hpp"

namespace faults {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Runs `attempts` on a Pc in `directory` without root's rights; each
// attempt's line tells what the trap got ("ok" when it succeeded).
std::optional<std::string> writesWithoutRoot(
    const fs::path& directory,
    const std::vector<std::pair<std::string, std::function<bool(platform::Pc&)>>>& attempts) {
  return inChildWithoutRoot([&] {
    platform::headless::HeadlessBackend backend;
    platform::Pc pc(backend, platform::headless::settingsFor(directory));
    std::vector<int> codes;
    pc.onError([&codes](int code) {
      codes.push_back(code);
      return platform::ErrorAction::Next;
    });
    std::string lines;
    for (const auto& [name, attempt] : attempts) {
      codes.clear();
      const bool done = attempt(pc);
      lines += name + ": " + (done ? std::string("ok") : "");
      for (const int code : codes) lines += std::to_string(code) + " ";
      lines += "\n";
    }
    return lines;
  });
}

TEST(ReadOnlyInstallation, EveryWriteIsRefusedAndNothingChanges) {
  test_support::TempDir dir;
  writeInstallation(dir);
  dir.makeDirectory("FOOD");
  ASSERT_TRUE(leaveLockFile(dir.path()));
  openTreeToOthers(dir.path());
  const ReadOnlyTree readOnly(dir.path());
  const Snapshot before = snapshot(dir.path());

  const std::array<platform::FileWrite, 2> both{
      platform::FileWrite{"PEOPLE\\DIETPRS.PRS", bytesOf("p")},
      platform::FileWrite{"PEOPLE\\JSMITH.PRS", bytesOf("j")}};
  const auto lines = writesWithoutRoot(
      dir.path(),
      {{"replace",
        [](platform::Pc& pc) { return pc.writeFile("PEOPLE\\JSMITH.PRS", bytesOf("x")); }},
       {"new", [](platform::Pc& pc) { return pc.writeFile("PEOPLE\\NEW.PRS", bytesOf("x")); }},
       {"several", [&both](platform::Pc& pc) { return pc.writeFiles(both); }},
       {"rename",
        [](platform::Pc& pc) { return pc.renameFile("PEOPLE\\MARY.PRS", "PEOPLE\\M.PRS"); }},
       {"remove", [](platform::Pc& pc) { return pc.removeFile("PEOPLE\\MARY.PRS"); }},
       {"mkdir", [](platform::Pc& pc) { return pc.makeDirectory("PEOPLE\\ARCHIVE"); }},
       {"move", [](platform::Pc& pc) { return pc.moveFile("PEOPLE\\MARY.PRS", "FOOD"); }},
       {"copy", [](platform::Pc& pc) { return pc.copyFile("NM2-FIG.CNF", "COPY.CNF"); }},
       {"lock", [](platform::Pc& pc) { return pc.lockInstallation().has_value(); }}});
  if (!lines) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(*lines,
            "replace: 75 \nnew: 75 \nseveral: 75 \nrename: 75 \nremove: 75 \nmkdir: 75 \n"
            "move: 75 \ncopy: 75 \nlock: ok\n");
  EXPECT_EQ(differences(before, snapshot(dir.path())), "");
}

TEST(ReadOnlyInstallation, AReadOnlyFileIsNotReplacedAndALockFileCannotBeMade) {
  test_support::TempDir dir;
  writeInstallation(dir);
  openTreeToOthers(dir.path());
  fs::permissions(dir.path() / kDataFile, fs::perms(0444));
  fs::permissions(dir.path() / "PEOPLE", fs::perms(0777));
  fs::permissions(dir.path(), fs::perms(0555));
  const Snapshot before = snapshot(dir.path());
  const auto lines = writesWithoutRoot(
      dir.path(),
      {{"replace",
        [](platform::Pc& pc) { return pc.writeFile("PEOPLE\\JSMITH.PRS", bytesOf("x")); }},
       {"lock", [](platform::Pc& pc) { return pc.lockInstallation().has_value(); }}});
  fs::permissions(dir.path(), fs::perms::owner_all);
  if (!lines) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(*lines, "replace: 75 \nlock: 75 \n");
  EXPECT_EQ(differences(before, snapshot(dir.path())), "");
}

}  // namespace
}  // namespace faults
