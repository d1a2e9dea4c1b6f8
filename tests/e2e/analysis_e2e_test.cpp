// NM2-ANL in a real terminal: started by NUMO's item 2, its menu shows the
// default person and today's range, and item 8 hands back to NUMO.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::TmuxSession;

#define SKIP_WITHOUT_TMUX() \
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed"

const fs::path kBinDir = NUMOLOG_BIN_DIR;

// An installation in a directory of its own: NM2-FIG.CNF with John as the
// default person and no passwords, DIET\DIETPRS.PRS and DIET\JOHN.PRS, all
// built byte by byte.
class Installation {
 public:
  Installation() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("anl-e2e-" + std::to_string(random()));
    fs::create_directories(path_ / "DIET");
    write(path_ / "NM2-FIG.CNF",
          record68({{58, "JOHN"}}) +
              record68({{0, "CONFIGURED"}, {25, "VERSION 2.3A"}, {50, "EEEEEEEE"}, {58, "N"}}) +
              record68({{0, "C:\\FOOD\\"}}) + record68({{0, "C:\\DIET\\"}}));
    write(path_ / "DIET" / "DIETPRS.PRS",
          record68({{0, "2"}, {25, "VERSION 2.3A"}}) +
              record68({{0, "Smith"}, {25, "John"}, {50, "EEEEEEEE"}, {58, "JOHN"}}));
    std::string data(60 * 372, '\0');
    data.replace(60 * 371, 60, std::string(60, ' '));
    data.replace(60 * 371, 12, "VERSION 2.3A");
    write(path_ / "DIET" / "JOHN.PRS", data);
  }
  ~Installation() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  const fs::path& path() const { return path_; }

 private:
  struct Field {
    std::size_t offset;
    std::string_view text;
  };
  static std::string record68(std::initializer_list<Field> fields) {
    std::string record(68, ' ');
    for (const Field& field : fields) record.replace(field.offset, field.text.size(), field.text);
    return record;
  }
  static void write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path path_;
};

// Today as the date editor writes it: " 5 JAN 1990".
std::string todayText() {
  static constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return " " + std::to_string(local.tm_mday) + " " +
         kMonths[static_cast<std::size_t>(local.tm_mon)] + " " +
         std::to_string(local.tm_year + 1900);
}

bool showsAnalysisMenu(TmuxSession& tmux) {
  return tmux.waitForText("ANALYSIS SECTION") &&
         tmux.waitForText("You are now working file on John Smith");
}

TEST(AnalysisEndToEnd, ShowsTheDefaultPersonAndTodaysRangeAndEndsCleanlyOnCtrlC) {
  SKIP_WITHOUT_TMUX();
  Installation installation;
  TmuxSession tmux({(kBinDir / "nm2-anl").string()},
                   {.directory = installation.path(), .environment = {}});
  ASSERT_TRUE(showsAnalysisMenu(tmux)) << tmux.screenText();
  const std::string today = todayText();
  EXPECT_TRUE(tmux.waitForText("Analysis: now  " + today + " to " + today)) << tmux.screenText();
  EXPECT_TRUE(tmux.waitForText("on a High resolution monitor"));

  tmux.type("7");
  EXPECT_TRUE(tmux.waitForText("on a Medium resolution monitor")) << tmux.screenText();

  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit());
  EXPECT_EQ(tmux.exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
}

TEST(AnalysisEndToEnd, NumoStartsTheAnalysisWhichReturnsToNumo) {
  SKIP_WITHOUT_TMUX();
  if (!fs::exists(kBinDir / "numo")) GTEST_SKIP() << "numo is not built";
  Installation installation;
  TmuxSession tmux({(kBinDir / "numo").string()},
                   {.directory = installation.path(), .environment = {}});
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();

  tmux.type("2");
  ASSERT_TRUE(showsAnalysisMenu(tmux)) << tmux.screenText();
  const std::string today = todayText();
  EXPECT_TRUE(tmux.waitForText(today + " to " + today)) << tmux.screenText();

  tmux.type("8");
  ASSERT_TRUE(tmux.waitUntil([](const std::vector<std::string>& rows) {
    return rows.size() >= 5 && rows[4].find("CENTRAL MENU") != std::string::npos;
  })) << tmux.screenText();
}

}  // namespace
