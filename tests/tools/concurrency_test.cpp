// Two nm2-data processes changing one installation at once: each takes the
// installation lock and reads the files again under it, so neither undoes
// the other's change. Without the lock, one of two imports into one person
// lost its month in most runs, and two person adds both took record 3.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "food_source_fixture.hpp"
#include "formats/food_file.hpp"
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

constexpr int kRounds = 20;
constexpr int kWeightField = 3;
constexpr int kFullFoodFiles = 40;

class ConcurrentCommands : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    program = fs::path(NUMOLOG_BIN_DIR) / "nm2-data";
    if (!fs::exists(program)) GTEST_SKIP() << "nm2-data not built";
    makeSimpleInstallation();
    writeFile(root / "empty-line", "\n");
  }

  // Starts nm2-data with an empty line (an empty password) on its input.
  pid_t start(const std::vector<std::string>& args) const {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int input = ::open((root / "empty-line").c_str(), O_RDONLY);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(input, STDIN_FILENO);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  static int finish(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs both commands at once; returns their exit statuses.
  std::pair<int, int> together(const std::vector<std::string>& a,
                               const std::vector<std::string>& b) const {
    const pid_t first = start(a);
    const pid_t second = start(b);
    const int firstStatus = finish(first);
    return {firstStatus, finish(second)};
  }

  fs::path program;
};

std::string monthCsv(int firstDay, int lastDay) {
  std::string csv = "day,weight\n";
  for (int day = firstDay; day <= lastDay; ++day) csv += std::to_string(day) + ",150\n";
  return csv;
}

TEST_F(ConcurrentCommands, TwoImportsIntoOnePersonLoseNoDay) {
  const fs::path data = dir / "PEOPLE" / "JSMITH.PRS";
  const std::string empty = fileText(data);
  writeFile(root / "january.csv", monthCsv(1, 31));
  writeFile(root / "february.csv", monthCsv(32, 59));
  for (int round = 0; round < kRounds; ++round) {
    writeFile(data, empty);
    const auto [january, february] =
        together({"import", dir.string(), "JSMITH", (root / "january.csv").string()},
                 {"import", dir.string(), "JSMITH", (root / "february.csv").string()});
    ASSERT_EQ(january, 0) << "round " << round;
    ASSERT_EQ(february, 0) << "round " << round;
    const auto bytes = fileBytes(data);
    for (std::size_t day = 1; day <= 59; ++day) {
      ASSERT_EQ(fieldOf(recordText(bytes, kDataRecord, day), kWeightField), 150)
          << "day " << day << " lost in round " << round;
    }
  }
}

TEST_F(ConcurrentCommands, TwoPersonAddsKeepBothPersons) {
  const fs::path personnel = dir / "PEOPLE" / "DIETPRS.PRS";
  const std::string onePerson = fileText(personnel);
  for (int round = 0; round < kRounds; ++round) {
    writeFile(personnel, onePerson);
    fs::remove(dir / "PEOPLE" / "ANN.PRS");
    fs::remove(dir / "PEOPLE" / "BOB.PRS");
    const auto [ann, bob] =
        together({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN"},
                 {"person", "add", dir.string(), "--first", "BOB", "--file", "BOB"});
    ASSERT_EQ(ann, 0) << "round " << round;
    ASSERT_EQ(bob, 0) << "round " << round;
    const auto bytes = fileBytes(personnel);
    ASSERT_EQ(recordText(bytes, kRecord68, 1).substr(0, 25), padded("4", 25)) << round;
    const std::string files = recordText(bytes, kRecord68, 3).substr(58, 8) +
                              recordText(bytes, kRecord68, 4).substr(58, 8);
    ASSERT_TRUE(files == padded("ANN", 8) + padded("BOB", 8) ||
                files == padded("BOB", 8) + padded("ANN", 8))
        << "round " << round << ": " << files;
  }
}

TEST_F(ConcurrentCommands, TwoFoodAddsIntoOneFileKeepBothFoods) {
  ok({"init", (root / "foods").string(), "--food-dir", "FOOD\\"});
  const fs::path foods = root / "foods" / "FOOD";
  removeStarterFoods(foods);
  // Full files beside the one both add to: each command reads them all
  // before it writes, which takes long enough for the two to overlap.
  for (int number = 2; number <= kFullFoodFiles + 1; ++number) {
    formats::food::FoodFile full{"Full " + std::to_string(number), {}};
    for (int i = 0; i < formats::food::kMaxFoodsPerFile; ++i) {
      full.foods.push_back(
          {number * 1000 + i, "Food " + std::to_string(i), "1 cup", 0, {}, false, 0, {}});
    }
    const auto bytes = formats::food::encodeFoodFile(full);
    writeFile(foods / formats::food::fileName(number), std::string(bytes.begin(), bytes.end()));
  }
  writeFile(root / "kefir.csv", "file,name,serving\n1,Kefir,1 cup\n");
  writeFile(root / "tea.csv", "file,name,serving\n1,Tea,1 cup\n");
  for (int round = 0; round < kRounds; ++round) {
    fs::remove(foods / "FOOD01.FDT");
    const auto [kefir, tea] =
        together({"foods", "add-csv", (root / "foods").string(), (root / "kefir.csv").string()},
                 {"foods", "add-csv", (root / "foods").string(), (root / "tea.csv").string()});
    ASSERT_EQ(kefir, 0) << "round " << round;
    ASSERT_EQ(tea, 0) << "round " << round;
    const auto file = formats::food::decodeFoodFile(fileBytes(foods / "FOOD01.FDT")).file;
    ASSERT_TRUE(file) << "round " << round;
    ASSERT_EQ(file->foods.size(), 2U) << "a food lost in round " << round;
    EXPECT_NE(file->foods[0].number, file->foods[1].number);
  }
}

}  // namespace
}  // namespace tools_test
