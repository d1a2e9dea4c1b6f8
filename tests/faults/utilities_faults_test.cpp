// NM2-CNF's writes when they fail: every item that writes, with the disk
// full, a read-only disk, a directory that vanished and a device error at
// each of its steps, shows the family's error line and leaves the
// installation exactly as it was (directories it made included); a
// read-only installation for real; and two programs writing at once lose
// no change of either.
#include <cerrno>

#include "tests/faults/fault_fixture.hpp"
#include "tests/utilities/utilities_harness.hpp"

namespace faults {
namespace {

using cnf_test::UtilitiesRun;
using platform::host::WriteStep;
using test_support::Key;

struct WritingItem {
  std::string name;
  std::vector<Key> keys;  // from the menu to the end of the write
  bool standard = true;   // the standard installation, or none at all
};

struct Fault {
  std::string name;
  WriteStep step;
  int errnoValue;
  std::string errorLine;
};

const std::vector<WritingItem>& writingItems() {
  static const std::vector<WritingItem> items{
      {"Configuration", {"4", "DIET\r", "FOOD\r", "\r", "\r", "\r", "\r", "y"}, false},
      {"Protection", {"2", "y"}},
      {"MasterPassword", {"3", "MASTER\r", "new\r", "new\r"}},
      {"AddPerson", {"6", "1", "Paul\r", "\r", "PAUL\r", "\r", "\r", "y"}},
      {"RemovePerson", {"6", "6", "2\r", "y", "y"}},
      {"DataFileName", {"6", "4", "2\r", "JSMITH\r", "y"}},
      {"NewYear", {"1", "\r", "y", "y"}},
      {"DayValues", {"7", "2\r", "\r", "5\r", platform::NamedKey::F10, "y"}},
      {"StoreConfiguration", {"5", "COPY\r"}},
  };
  return items;
}

const std::vector<Fault>& faultsOfAWrite() {
  static const std::vector<Fault> list{
      {"DiskFull", WriteStep::Write, ENOSPC, "Error 61: Disk full"},
      {"ReadOnlyDisk", WriteStep::CreateTemporary, EROFS, "Error 70: Permission denied"},
      {"DirectoryVanished", WriteStep::Rename, ENOENT, "Error 76: Path not found"},
      {"DeviceErrorAtTheSync", WriteStep::SyncFile, EIO, "Error 57: Device I/O error"},
  };
  return list;
}

class FailedWrite : public ::testing::TestWithParam<std::tuple<WritingItem, Fault>> {};

TEST_P(FailedWrite, ShowsTheErrorLineAndChangesNothing) {
  const auto& [item, fault] = GetParam();
  UtilitiesRun run;
  if (item.standard) {
    run.installStandard();
  } else {
    run.installNumo();
  }
  run.write("DIET/JOHN.JRN", cnf_test::journalOfDays({5}));
  run.dir().makeDirectory("COPY");
  // The lock file, as the first program that locked left it.
  run.call([&] { ASSERT_TRUE(run.pc().lockInstallation()); });
  const Snapshot before = snapshot(run.directory());

  run.backend().failWrite(fault.step, fault.errnoValue);
  ASSERT_EQ(run.run(item.keys).kind, cnf_test::Kind::OutOfKeys);
  EXPECT_EQ(run.status(), fault.errorLine) << run.dump();
  EXPECT_EQ(differences(before, snapshot(run.directory())), "");

  // A key, and the menu is back.
  run.keys().type(" ");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, cnf_test::Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu() || run.row(4).find("PERSONS") != std::string::npos) << run.dump();
}

INSTANTIATE_TEST_SUITE_P(Items, FailedWrite,
                         ::testing::Combine(::testing::ValuesIn(writingItems()),
                                            ::testing::ValuesIn(faultsOfAWrite())),
                         [](const auto& p) {
                           return std::get<0>(p.param).name + "_" + std::get<1>(p.param).name;
                         });

// Each item writes when nothing fails, so that the cases above fail where
// a write would have been done.
class WorkingWrite : public ::testing::TestWithParam<WritingItem> {};

TEST_P(WorkingWrite, ChangesTheInstallation) {
  const WritingItem& item = GetParam();
  UtilitiesRun run;
  if (item.standard) {
    run.installStandard();
  } else {
    run.installNumo();
  }
  run.dir().makeDirectory("COPY");
  run.call([&] { ASSERT_TRUE(run.pc().lockInstallation()); });
  const Snapshot before = snapshot(run.directory());
  ASSERT_EQ(run.run(item.keys).kind, cnf_test::Kind::OutOfKeys);
  EXPECT_NE(differences(before, snapshot(run.directory())), "") << run.dump();
  EXPECT_FALSE(run.status().starts_with("Error")) << run.status();
}

INSTANTIATE_TEST_SUITE_P(Items, WorkingWrite, ::testing::ValuesIn(writingItems()),
                         [](const auto& p) { return p.param.name; });

TEST(UtilitiesOnAReadOnlyInstallation, RefuseEveryWriteForReal) {
  test_support::TempDir dir;
  cnf_test::installStandardFiles(dir);
  ASSERT_TRUE(leaveLockFile(dir.path()));
  openTreeToOthers(dir.path());
  const ReadOnlyTree readOnly(dir.path());
  const Snapshot before = snapshot(dir.path());
  const auto result = runWithoutRoot([&] {
    platform::headless::HeadlessBackend backend;
    backend.type("61Paul\r\rPAUL\r\r\ry");
    platform::Pc pc(backend, platform::headless::settingsFor(dir.path()));
    return resultOf(platform::headless::run(pc, utilities::nm2CnfMain), pc.textScreen());
  });
  if (!result) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(result->rows[23], "Error 75: Path/File access error") << result->dump();
  EXPECT_EQ(differences(before, snapshot(dir.path())), "");
}

// A back end that lets another program run just before the program asks for
// its last scripted key: the other program changes the installation while
// this one waits at its question.
class InterleavingBackend : public platform::headless::HeadlessBackend {
 public:
  std::function<void()> beforeTheLastKey;
  void readKeys(platform::TimePoint deadline, bool wantKey,
                std::vector<platform::KeyEvent>& out) override {
    if (wantKey && keysLeft() == 1 && beforeTheLastKey) {
      const std::function<void()> other = std::move(beforeTheLastKey);
      beforeTheLastKey = nullptr;
      other();
    }
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }
};

// Another program on the same installation: its own PC, the same files.
void runOther(const fs::path& directory, std::string_view keys) {
  platform::headless::HeadlessBackend backend;
  backend.type(keys);
  platform::Pc pc(backend, platform::headless::settingsFor(directory));
  platform::headless::run(pc, utilities::nm2CnfMain);
}

TEST(TwoProgramsAtOnce, NeitherUndoesTheOthersChange) {
  test_support::TempDir dir;
  cnf_test::installStandardFiles(dir);
  InterleavingBackend backend;
  // This program adds Paul; while it asks whether to, the other adds Kim
  // and makes Mary the default person.
  backend.type("61Paul\r\rPAUL\r\r\ry");
  backend.beforeTheLastKey = [&] { runOther(dir.path(), "61Kim\r\rKIM\r\r\ry53\r"); };
  platform::Pc pc(backend, platform::headless::settingsFor(dir.path()));
  platform::headless::run(pc, utilities::nm2CnfMain);

  const std::string personnel = dir.read(cnf_test::kPersonnelFile);
  ASSERT_EQ(personnel.size(), 5u * 68);
  EXPECT_EQ(cnf_test::recordOf(personnel, 68, 1), test_support::personnelHeader("5"));
  EXPECT_EQ(cnf_test::recordOf(personnel, 68, 4).substr(58, 8), "KIM     ");
  EXPECT_EQ(cnf_test::recordOf(personnel, 68, 5).substr(58, 8), "PAUL    ");
  EXPECT_TRUE(dir.exists("DIET/KIM.PRS"));
  EXPECT_TRUE(dir.exists("DIET/PAUL.PRS"));
  EXPECT_EQ(cnf_test::recordOf(dir.read(cnf_test::kConfigFile), 68, 1).substr(58, 8), "MARY    ");
}

TEST(TwoProgramsAtOnce, AChangeOfThePersonChosenMeanwhileIsNotOverwritten) {
  test_support::TempDir dir;
  cnf_test::installStandardFiles(dir);
  InterleavingBackend backend;
  // This program renames Mary; meanwhile the other removes John, so that
  // Mary's record moves up.
  backend.type("623\rMaria\r\ry");
  backend.beforeTheLastKey = [&] { runOther(dir.path(), "662\ryy"); };
  platform::Pc pc(backend, platform::headless::settingsFor(dir.path()));
  platform::headless::run(pc, utilities::nm2CnfMain);

  const std::string personnel = dir.read(cnf_test::kPersonnelFile);
  ASSERT_EQ(personnel.size(), 2u * 68);
  EXPECT_EQ(cnf_test::recordOf(personnel, 68, 2),
            test_support::personRecord(
                {"Mary", "Jones", std::string(test_support::kStoredBlanks), "MARY"}));
  EXPECT_EQ(test_support::rowText(pc.textScreen(), 24),
            "Another program changed the personnel file meanwhile: nothing was written");
}

TEST(TwoProgramsAtOnce, AWriteWhileAnotherHoldsTheLockWaitsThenChangesNothing) {
  test_support::TempDir dir;
  cnf_test::installStandardFiles(dir);
  platform::headless::HeadlessBackend otherBackend;
  platform::Pc other(otherBackend, platform::headless::settingsFor(dir.path()));
  const auto held = other.lockInstallation();
  ASSERT_TRUE(held);
  const Snapshot before = snapshot(dir.path());

  platform::headless::HeadlessBackend backend;
  backend.type("2y");
  platform::Pc pc(backend, platform::headless::settingsFor(dir.path()));
  platform::headless::run(pc, utilities::nm2CnfMain);
  EXPECT_EQ(test_support::rowText(pc.textScreen(), 24), "Error 70: Permission denied");
  EXPECT_EQ(differences(before, snapshot(dir.path())), "");
}

}  // namespace
}  // namespace faults
