// The food section's menu: its screen, the way back to NUMO, Ctrl-C, the
// configuration it needs, and the food files that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <ostream>

#include "tests/foods/foods_harness.hpp"

namespace fod_test {
namespace {

using Kind = Outcome::Kind;

TEST(FoodMenu, ShowsTheFamilysFrameTheItemsAndTheFoodsThereAre) {
  FoodsRun run;
  run.installStandardFoods();
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), std::string(14, ' ') + "NUMOLOG VERSION 2.3A");
  EXPECT_TRUE(run.hasColors(1, 15, 20, {7, 1}));
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.row(7), "What do you want to do?");
  const std::vector<std::string> items{
      "   1 -  Look at a Food File",
      "   2 -  Find a Food by part of its Name",
      "   3 -  Add a Food",
      "   4 -  Change or Remove a Food",
      "   5 -  Move or Copy Foods to another File",
      "   6 -  Enter or Change a Recipe",
      "   7 -  Name or Remove a Food File",
      "   8 -  Return to Main Menu",
  };
  for (std::size_t n = 0; n < items.size(); ++n) {
    const int row = 8 + static_cast<int>(n);
    EXPECT_EQ(run.row(row), items[n]);
    if (n > 0) {
      EXPECT_TRUE(run.hasColors(row, 4, 1, {2, 0})) << "the hot key of item " << n + 1;
    }
  }
  EXPECT_TRUE(run.hasColors(8, 1, 27, {4, 6})) << "the highlight starts on item 1";
  EXPECT_EQ(run.row(17), "  3 food files with 5 foods in C:\\FOOD\\");
  EXPECT_EQ(run.row(20), "GREEN indicates a HOT KEY. No Return required");
  EXPECT_NE(run.row(22).find("NUM Lock On"), std::string::npos);
}

TEST(FoodMenu, ItemEightAndEnterOnItDownFromTheTopGoBackToNumo) {
  for (const std::vector<Key>& keys :
       {std::vector<Key>{"8"}, std::vector<Key>{NamedKey::Up, NamedKey::Enter}}) {
    FoodsRun run;
    run.script(keys);
    const Outcome outcome = run.run();
    ASSERT_EQ(outcome.kind, Kind::Started) << run.dump();
    EXPECT_EQ(outcome.startedProgram, "NUMO");
    EXPECT_EQ(run.row(10), "Returning to NUMO Central Menu");
  }
}

TEST(FoodMenu, CtrlCEndsAtOnce) {
  FoodsRun run;
  run.keys().press(NamedKey::CtrlC);
  EXPECT_EQ(run.run().kind, Kind::Ended);
}

TEST(FoodMenu, WithoutAConfigurationGoesBackToNumo) {
  FoodsRun run;
  std::filesystem::remove(run.directory() / "NM2-FIG.CNF");
  run.keys().type("x");  // the missing-configuration warning's key
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::Started) << run.dump();
  EXPECT_EQ(outcome.startedProgram, "NUMO");
}

TEST(FoodMenu, AnEmptyFoodDirectorySaysSoAndAMissingOneThatItIsMadeLater) {
  FoodsRun empty;
  empty.run();
  EXPECT_EQ(empty.row(17), "  No food files in C:\\FOOD\\ yet");

  FoodsRun missing;
  std::filesystem::remove(missing.foodDirectory());
  missing.run();
  EXPECT_EQ(missing.row(17),
            "  The food directory C:\\FOOD\\ is not there yet; the first food added makes it");
}

// A food file that cannot be read is named, left out and never written: the
// other files work as ever.
struct DamageCase {
  std::string name;
  std::function<void(const FoodsRun&)> damage;
  std::string named;
};

// Test names and messages name the case, not its bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

// The kind of what stands under a name, and a plain file's bytes (a FIFO
// is not opened: that would wait for a writer).
std::string whatIsThere(const std::filesystem::path& path) {
  const auto type = std::filesystem::symlink_status(path).type();
  std::string kind = std::to_string(static_cast<int>(type));
  if (type != std::filesystem::file_type::regular) return kind;
  std::ifstream in(path, std::ios::binary);
  return kind + std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(DamagedFile, IsNamedLeftOutAndNeverWritten) {
  const DamageCase& c = GetParam();
  FoodsRun run;
  run.writeFoodFile(1, dairyFile());
  c.damage(run);
  const std::string before = whatIsThere(run.foodPath(2));
  // A food added to file 1 rewrites that file only; file 2 stays as it was.
  run.script({"3", "1\r", "Pear\r", "1 medium\r", "178\r", "101\r", NamedKey::F10, "y"});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(18).substr(0, 12 + c.named.size()), "  Left out: " + c.named) << run.dump();
  EXPECT_EQ(whatIsThere(run.foodPath(2)), before);
  ASSERT_TRUE(run.readFoodFile(1));
  EXPECT_EQ(run.readFoodFile(1)->foods.back().name, "Pear");
}

std::string fileOf(const food::FoodFile& file) {
  const auto bytes = food::encodeFoodFile(file);
  return {bytes.begin(), bytes.end()};
}

INSTANTIATE_TEST_SUITE_P(
    Foods, DamagedFile,
    ::testing::Values(
        DamageCase{"Short",
                   [](const FoodsRun& run) {
                     run.writeFoodBytes("FOOD02.FDT", fileOf(grainsFile()).substr(0, 700));
                   },
                   "FOOD02.FDT is cut short"},
        DamageCase{"OverLong",
                   [](const FoodsRun& run) {
                     run.writeFoodBytes("FOOD02.FDT", fileOf(grainsFile()) + std::string(400, ' '));
                   },
                   "FOOD02.FDT is longer than its records"},
        DamageCase{"OtherVersion",
                   [](const FoodsRun& run) {
                     std::string bytes = fileOf(grainsFile());
                     bytes.replace(0, 12, "VERSION 1.0 ");
                     run.writeFoodBytes("FOOD02.FDT", bytes);
                   },
                   "FOOD02.FDT is of another version"},
        DamageCase{"Directory",
                   [](const FoodsRun& run) { std::filesystem::create_directory(run.foodPath(2)); },
                   "FOOD02.FDT is not a file (a directory)"},
        DamageCase{
            "Fifo",
            [](const FoodsRun& run) { ASSERT_EQ(::mkfifo(run.foodPath(2).c_str(), 0600), 0); },
            "FOOD02.FDT is not a file (not a plain file)"}),
    [](const auto& p) { return p.param.name; });

TEST(FoodMenu, ThreeDamagedFilesNameTheFirstAndCountTheOthers) {
  FoodsRun run;
  for (const char* name : {"FOOD04.FDT", "FOOD05.FDT", "FOOD06.FDT"}) {
    run.writeFoodBytes(name, "VERSION 2.3A");
  }
  run.run();
  EXPECT_EQ(run.row(18).substr(0, 36), "  Left out: FOOD04.FDT is cut short ");
  EXPECT_EQ(run.row(19), "  and 2 more files that cannot be read (item 1 lists them)");
}

}  // namespace
}  // namespace fod_test
