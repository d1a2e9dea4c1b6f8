// nm2-data graph against NM2-ANL itself: on the demo installation, the
// program is started on the headless PC, its range is set with the date
// editor and one item is graphed; the image of the tool for the same
// person, item and range is the program's graphics screen, pixel by pixel.
#include <memory>
#include <string>
#include <vector>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/png_decoder.hpp"
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

using platform::NamedKey;
using platform::headless::Outcome;

// NM2-ANL on the headless PC in an installation, one routine at a time.
class AnalysisProgram {
 public:
  AnalysisProgram(const fs::path& directory, const platform::CivilTime& now)
      : backend_(optionsAt(now)),
        pc_(backend_, platform::headless::settingsFor(directory)),
        common_(pc_, common::ProgramKind::Analysis),
        anl_(common_) {}

  platform::headless::HeadlessBackend& keys() { return backend_; }
  analysis::Nm2Anl& anl() { return anl_; }
  const platform::GraphicsScreen& graphics() const { return pc_.graphicsScreen(); }

  Outcome call(void (analysis::Nm2Anl::*routine)()) {
    return platform::headless::run(pc_, [this, routine](platform::Pc&) { (anl_.*routine)(); });
  }

 private:
  static platform::headless::Options optionsAt(const platform::CivilTime& now) {
    platform::headless::Options options;
    options.wallClockStart = now;
    return options;
  }

  platform::headless::HeadlessBackend backend_;
  platform::Pc pc_;
  common::CommonModule common_;
  analysis::Nm2Anl anl_;
};

// A graphics screen holding the pixels of a decoded image.
platform::GraphicsScreen screenOf(const test_support::DecodedPng& png, int mode) {
  platform::GraphicsScreen screen;
  screen.setMode(mode);
  for (int y = 0; y < png.height; ++y) {
    for (int x = 0; x < png.width; ++x) screen.setPixel(x, y, png.pixel(x, y));
  }
  return screen;
}

std::string isoDate(int year, int month, int day) {
  auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(year) + "-" + two(month) + "-" + two(day);
}

struct Case {
  const char* what;
  platform::CivilTime today;
  std::vector<NamedKey> startKeys;  // in the date editor of the start date
  std::string from;                 // the start date those keys reach
  int item;
  bool medium;
};

class GraphProgramTest : public ToolTest {
 protected:
  // The tool's page of ALEX for the case, with the closing prompt of the
  // run written over it as the run writes it.
  platform::GraphicsScreen toolScreen(const Case& c) {
    const fs::path png = root / "page.png";
    const std::string to = isoDate(c.today.year, c.today.month, c.today.day);
    std::vector<std::string> args{
        "graph", dir.string(), "ALEX", "--item", std::to_string(c.item), "--from",  c.from, "--to",
        to,      "--mark",     to,     "-o",     png.string(),           "--force", "--raw"};
    if (c.medium) args.push_back("--medium");
    passwords.answers = {"DEMO"};
    const RunResult result = run(args);
    EXPECT_EQ(result.status, tools::kExitOk) << result.err;
    platform::GraphicsScreen screen =
        screenOf(test_support::decodePng(fileText(png)), c.medium ? 1 : 2);
    const std::string prompt = "Press any key to continue";
    for (std::size_t i = 0; i < prompt.size(); ++i) {
      screen.cellWritten(23, 5 + static_cast<int>(i),
                         platform::Cell{static_cast<std::uint8_t>(prompt[i])});
    }
    return screen;
  }
};

TEST_F(GraphProgramTest, TheImageIsTheProgramsGraphicsScreenForTheSameItemAndRange) {
  const std::vector<Case> cases = {
      {"weight over February and March 1990, the boxed day in March",
       {1990, 3, 15, 10, 0, 0},
       {NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down,
        NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down,
        NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down,
        NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down},
       "1990-02-23",
       3,
       false},
      {"the calorie balance of a month in the leap year 1992, first Sunday 5 January",
       {1992, 2, 29, 10, 0, 0},
       {NamedKey::Down, NamedKey::Down, NamedKey::Down},
       "1992-02-26",
       1,
       false},
      {"potassium in medium resolution",
       {2024, 6, 15, 10, 0, 0},
       {NamedKey::Down, NamedKey::Down},
       "2024-06-13",
       15,
       true},
      {"vitamin C from January to August 2024: no weekly lines",
       {2024, 8, 10, 10, 0, 0},
       {NamedKey::Right, NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down,
        NamedKey::Down, NamedKey::Down, NamedKey::Down},
       "2024-01-10",
       21,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    ok({"demo", dir.string(), "--year", std::to_string(c.today.year)});

    AnalysisProgram program(dir, c.today);
    program.keys().type("DEMO\r");
    ASSERT_EQ(program.call(&analysis::Nm2Anl::startUp).kind, Outcome::Kind::Ended);
    ASSERT_EQ(program.anl().personnel.personName1, "ALEX");
    for (const NamedKey key : c.startKeys) program.keys().press(key);
    program.keys().press(NamedKey::Enter).press(NamedKey::Enter);
    ASSERT_EQ(program.call(&analysis::Nm2Anl::setAnalysisRange).kind, Outcome::Kind::Ended);
    if (c.medium) program.anl().toggleResolution();
    program.anl().graphItemChosen.fill("N");
    program.anl().graphItemChosen[static_cast<std::size_t>(c.item)] = "Y";
    // The run ends waiting for a key after the page.
    ASSERT_EQ(program.call(&analysis::Nm2Anl::graphRun).kind, Outcome::Kind::OutOfKeys);

    const platform::GraphicsScreen tool = toolScreen(c);
    ASSERT_EQ(program.graphics().mode(), c.medium ? 1 : 2);
    const auto expected = program.graphics().pixels();
    const auto actual = tool.pixels();
    ASSERT_EQ(actual.size(), expected.size());
    int differences = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (actual[i] != expected[i] && ++differences <= 5) {
        ADD_FAILURE() << "pixel (" << i % static_cast<std::size_t>(tool.width_px()) << ", "
                      << i / static_cast<std::size_t>(tool.width_px()) << "): the tool drew "
                      << int(actual[i]) << ", the program " << int(expected[i]);
      }
    }
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace
}  // namespace tools_test
