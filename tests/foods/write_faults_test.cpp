// Every write of the food section under the faults of a disk: full, read
// only, a directory that vanished, a device error, the lock held by
// another program; and two programs changing the same file. A failed write
// shows the family's error line, changes nothing and goes back to the menu.
#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>

#include "platform/host/installation_lock.hpp"
#include "tests/foods/foods_harness.hpp"

namespace fod_test {
namespace {

using platform::host::WriteStep;

struct Operation {
  std::string name;
  std::vector<Key> keys;  // from the menu up to the write
};

// Test names and messages name the case, not its bytes.
void PrintTo(const Operation& c, std::ostream* out) {
  *out << c.name;
}

struct Fault {
  std::string name;
  WriteStep step;
  int errnoValue;
  std::string errorLine;
};

// Test names and messages name the case, not its bytes.
void PrintTo(const Fault& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<Operation>& operations() {
  static const std::vector<Operation> all{
      {"Add", {"3", "1\r", "Pear\r", "1 medium\r", NamedKey::F10, "y"}},
      {"Change", {"4", "f", "1\r", "2\r", "c", "\r", "\r", "\r", "150\r", NamedKey::F10, "y"}},
      {"Remove", {"4", "f", "1\r", "2\r", "r", "y"}},
      {"Move", {"5", "m", "1\r", "2\r", "1\r"}},
      {"Copy", {"5", "c", "1\r", "2\r", "1\r"}},
      {"NewRecipe",
       {"6", "n", "2\r", "Rice pudding\r", "1 cup\r", "a", "f", "2\r", "2\r", "s", "2\r",
        NamedKey::F10}},
      {"ChangedRecipe", {"6", "c", "f", "3\r", "1\r", "s", "3\r", NamedKey::F10}},
      {"NewFile", {"7", "5\r", "Snacks\r"}},
      {"NewTitle", {"7", "1\r", "t", "Milk and Butter\r"}},
  };
  return all;
}

const std::vector<Fault>& faults() {
  static const std::vector<Fault> all{
      {"DiskFull", WriteStep::Write, ENOSPC, "Error 61: Disk full"},
      {"ReadOnly", WriteStep::CreateTemporary, EROFS, "Error 70: Permission denied"},
      {"DirectoryVanished", WriteStep::Rename, ENOENT, "Error 76: Path not found"},
      {"DeviceError", WriteStep::SyncFile, EIO, "Error 57: Device I/O error"},
  };
  return all;
}

class FailedWrite : public ::testing::TestWithParam<std::tuple<Operation, Fault>> {};

TEST_P(FailedWrite, ShowsTheErrorLineChangesNothingAndGoesBackToTheMenu) {
  const auto& [operation, fault] = GetParam();
  FoodsRun run;
  run.installStandardFoods();
  const std::string before = run.foodDirectoryBytes();
  run.keys().failWrite(fault.step, fault.errnoValue);
  const auto errorLine = run.rememberStatus("Error ");
  run.script(operation.keys);
  run.script({"x"});
  run.run();
  EXPECT_EQ(*errorLine, fault.errorLine) << run.dump();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Nothing was written");
  EXPECT_EQ(run.foodDirectoryBytes(), before);
  // The program goes on: the files as they are on the disk.
  EXPECT_EQ(run.row(17), "  3 food files with 5 foods in C:\\FOOD\\");
}

INSTANTIATE_TEST_SUITE_P(Foods, FailedWrite,
                         ::testing::Combine(::testing::ValuesIn(operations()),
                                            ::testing::ValuesIn(faults())),
                         [](const auto& p) {
                           return std::get<0>(p.param).name + "_" + std::get<1>(p.param).name;
                         });

// Removing a file moves it into the archive: a rename that can fail too.
class FailedArchive : public ::testing::TestWithParam<Fault> {};

TEST_P(FailedArchive, KeepsTheFileWhereItWas) {
  const Fault& fault = GetParam();
  FoodsRun run;
  run.installStandardFoods();
  const std::string bytes = run.fileBytes(run.foodPath(2));
  run.keys().failWrite(WriteStep::Rename, fault.errnoValue);
  const auto errorLine = run.rememberStatus("Error ");
  run.script({"7", "2\r", "r", "y", "y", "x"});
  run.run();
  EXPECT_EQ(*errorLine, fault.errorLine) << run.dump();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.fileBytes(run.foodPath(2)), bytes);
  EXPECT_FALSE(std::filesystem::exists(run.foodDirectory() / "ARCHIVE" / "FOOD02.FDT"));
}

INSTANTIATE_TEST_SUITE_P(Foods, FailedArchive,
                         ::testing::Values(Fault{"ReadOnly", WriteStep::Rename, EROFS,
                                                 "Error 70: Permission denied"},
                                           Fault{"DirectoryVanished", WriteStep::Rename, ENOENT,
                                                 "Error 76: Path not found"}),
                         [](const auto& p) { return p.param.name; });

TEST(Lock, HeldByAnotherProgramTheChangeWaitsThenGivesUpWithNothingWritten) {
  FoodsRun run;
  run.installStandardFoods();
  const std::string before = run.foodDirectoryBytes();
  auto held = platform::host::tryLockInstallation(run.directory());
  ASSERT_EQ(held.status, platform::host::LockStatus::Acquired);
  const auto errorLine = run.rememberStatus("Error ");
  run.script({"3", "1\r", "Pear\r", "1 medium\r", NamedKey::F10, "y", "x"});
  run.run();
  EXPECT_EQ(*errorLine, "Error 70: Permission denied");
  EXPECT_GE(run.keys().elapsed(), platform::host::kLockWait_ms) << "the virtual clock waited";
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.foodDirectoryBytes(), before);
}

TEST(Lock, ReleasedWhileTheChangeWaitsTheChangeIsWritten) {
  FoodsRun run;
  run.installStandardFoods();
  std::optional<platform::host::LockAttempt> held =
      platform::host::tryLockInstallation(run.directory());
  // The other program is done as soon as the question is answered.
  run.whenShown("Add Pear", [&] { held.reset(); });
  run.script({"3", "1\r", "Pear\r", "1 medium\r", NamedKey::F10, "y"});
  run.run();
  EXPECT_EQ(run.row(24), "Pear is added to FOOD01.FDT") << run.dump();
}

TEST(TwoPrograms, AFoodAddedByAnotherProgramMeanwhileStaysBesideThisOne) {
  FoodsRun run;
  run.installStandardFoods();
  food::FoodFile theirs = dairyFile();
  theirs.foods.push_back(plainFood(kPorridge + 1, "Yogurt, plain", "1 cup", 245'000, {}));
  run.whenShown("Add Pear to FOOD01.FDT?", [&] { run.writeFoodFile(1, theirs); });
  run.script({"3", "1\r", "Pear\r", "1 medium\r", NamedKey::F10, "y"});
  run.run();
  const auto file = run.readFoodFile(1);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->foods.size(), 4U) << run.dump();
  EXPECT_EQ(file->foods[2].name, "Yogurt, plain");
  EXPECT_EQ(file->foods[3].name, "Pear");
  EXPECT_EQ(file->foods[3].number, kPorridge + 2) << "a number the other food does not have";
}

TEST(TwoPrograms, AFoodMovedAwayMeanwhileIsNotMovedTwice) {
  FoodsRun run;
  run.installStandardFoods();
  food::FoodFile dairy = dairyFile();
  food::FoodFile grains = grainsFile();
  grains.foods.push_back(dairy.foods.front());
  dairy.foods.erase(dairy.foods.begin());
  run.whenShown("Move which food", [&] {
    run.writeFoodFile(1, dairy);
    run.writeFoodFile(2, grains);
  });
  run.script({"5", "m", "1\r", "2\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(24), "FOOD01.FDT was changed by another program meanwhile; nothing was written")
      << run.dump();
  EXPECT_EQ(run.readFoodFile(1), dairy);
  EXPECT_EQ(run.readFoodFile(2), grains);
}

}  // namespace
}  // namespace fod_test
