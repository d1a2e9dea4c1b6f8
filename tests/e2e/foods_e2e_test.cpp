// NM2-FOD in a real terminal, started from NUMO and back: a food found by
// part of its name, a food added and on the disk at once, the way back to
// NUMO, and the terminal as the programs leave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/food_file.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace food = formats::food;
using test_support::TmuxSession;

const std::filesystem::path kBinDir = NUMOLOG_BIN_DIR;

food::Food plain(std::int32_t number, std::string name, std::string serving,
                 std::int64_t gramsMilli, std::int64_t caloriesMilli) {
  food::Food made;
  made.number = number;
  made.name = std::move(name);
  made.serving = std::move(serving);
  made.gramsMilli = gramsMilli;
  made.values[formats::kCaloriesEatenField] = caloriesMilli;
  return made;
}

void writeFoodFile(const test_support::TempDir& dir, int number, const food::FoodFile& file) {
  dir.write("FOOD/" + food::fileName(number), food::encodeFoodFile(file));
}

std::optional<food::FoodFile> readFoodFile(const test_support::TempDir& dir, int number) {
  const std::string bytes = dir.read("FOOD/" + food::fileName(number));
  const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  return food::decodeFoodFile(data).file;
}

TEST(FoodsEndToEnd, FromNumoFindAFoodAddOneAndGoBack) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  dir.write("NM2-FIG.CNF", test_support::configurationBytes());
  writeFoodFile(dir, 1,
                {"Dairy and Egg Products",
                 {plain(1001, "Butter, salted", "1 tbsp", 14'200, 101'800),
                  plain(1077, "Milk, whole, 3.25% milkfat", "1 cup", 244'000, 148'840)}});
  writeFoodFile(dir, 2,
                {"Cereal Grains and Pasta", {plain(20038, "Oats", "1 cup", 81'000, 307'000)}});
  TmuxSession::Options options;
  options.directory = dir.path();
  TmuxSession tmux({(kBinDir / "numo").string()}, options);
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();

  // NUMO's item 3 starts the food section.
  ASSERT_TRUE(tmux.typeAndWaitFor("3", "FOOD SECTION")) << tmux.screenText();
  EXPECT_NE(tmux.screenText().find("2 food files with 3 foods in C:\\FOOD\\"), std::string::npos)
      << tmux.screenText();

  // The search follows the keys: "oa" finds the oats alone.
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "Part of the name:")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("oa", "1 food")) << tmux.screenText();
  EXPECT_NE(tmux.screen()[7].find("Oats"), std::string::npos) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Grams of one serving 81")) << tmux.screenText();
  EXPECT_NE(tmux.screenText().find("Calories -------------(Kcal 307"), std::string::npos);
  ASSERT_TRUE(tmux.typeAndWaitFor("x", "Part of the name: oa")) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Escape"}, "FOOD SECTION")) << tmux.screenText();

  // A pear added to file 1, its values typed as on a label.
  ASSERT_TRUE(tmux.typeAndWaitFor("3", "Add a food to which file?")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("1\r", "ADD A FOOD TO FOOD01.FDT")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("Pear\r", "Now: (empty)")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("1 medium\r", "Now: not known")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("178\r", "Now: 0")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("101\r", "Grams of one serving 178")) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"F10"}, "Add Pear to FOOD01.FDT? (Y/N)"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("y", "Pear is added to FOOD01.FDT")) << tmux.screenText();
  const auto file = readFoodFile(dir, 1);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->foods.size(), 3U);
  EXPECT_EQ(file->foods[2].name, "Pear");
  EXPECT_EQ(file->foods[2].gramsMilli, 178'000);
  EXPECT_EQ(file->foods[2].values[formats::kCaloriesEatenField], 101'000);

  // Item 8 goes back to NUMO, which ends with its item 6.
  ASSERT_TRUE(tmux.typeAndWaitFor("8", "CENTRAL MENU")) << tmux.screenText();
  tmux.type("6");
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_EQ(tmux.exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit())) << tmux.sttyAfterExit();
}

TEST(FoodsEndToEnd, CtrlCInTheFormEndsWithTheTerminalRestoredAndNothingWritten) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  dir.write("NM2-FIG.CNF", test_support::configurationBytes());
  writeFoodFile(dir, 1, {"Dairy and Egg Products", {plain(1001, "Butter", "1 tbsp", 0, 0)}});
  const std::string before = dir.read("FOOD/FOOD01.FDT");
  TmuxSession::Options options;
  options.directory = dir.path();
  TmuxSession tmux({(kBinDir / "nm2-fod").string()}, options);
  ASSERT_TRUE(tmux.waitForText("FOOD SECTION")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("3", "Add a food to which file?")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("1\r", "ADD A FOOD TO FOOD01.FDT")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("Cheese", "Cheese")) << tmux.screenText();
  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
  EXPECT_FALSE(tmux.alternateScreen());
  EXPECT_EQ(dir.read("FOOD/FOOD01.FDT"), before);
}

}  // namespace
