// nm2-data graph: the PNG it writes holds the page at the pixels the page
// formulas give, and what it refuses (then writing nothing).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics_screen.hpp"
#include "platform/number_form.hpp"
#include "tests/support/png_decoder.hpp"
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

using test_support::DecodedPng;

// The page layout worked out for each resolution: the frame, the pixel
// colour of everything drawn, and the colour depth.
struct Resolution {
  const char* name;
  std::vector<std::string> option;  // {} or {"--medium"}
  int width_px;
  float plotLeft;
  float plotWidth;
  int foreground;
  int depth;
};
const Resolution kHigh{"high", {}, 640, 96, 512, 1, 1};
const Resolution kMedium{"medium", {"--medium"}, 320, 48, 256, 3, 2};
constexpr float kPlotTop = 20;
constexpr float kPlotHeight = 140;

// Whether the text cell (row, column) shows `c` in the font of the
// graphics screen, drawn in `foreground` on the background.
bool cellShows(const DecodedPng& png, int row, int column, char c, int foreground) {
  const auto glyph = platform::glyph8x8(static_cast<std::uint8_t>(c));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool set = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
      const int pixel = png.pixel((column - 1) * 8 + x, (row - 1) * 8 + y);
      if (pixel != (set ? foreground : 0)) return false;
    }
  }
  return true;
}

bool rowShows(const DecodedPng& png, int row, int column, std::string_view text, int foreground) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!cellShows(png, row, column + static_cast<int>(i), text[i], foreground)) return false;
  }
  return true;
}

// John Smith's protein from 1 January to 31 July 1990 (days 1-212), 40 to
// 69 g in a 30-day cycle, against an RDA of 90 g and a manual requirement
// of 45 g. The range is longer than 180 days: no weekly lines.
class GraphCommandTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    std::string days = "day,protein\n";
    for (int d = 1; d <= kLastDay; ++d) {
      days += std::to_string(d) + "," + std::to_string(protein(d)) + "\n";
    }
    writeFile(root / "days.csv", days);
    ok({"import", dir.string(), "JSMITH", (root / "days.csv").string()});
    writeFile(root / "needs.csv", "kind,protein\nmanual,45\nrda,90\n");
    ok({"requirements", dir.string(), "JSMITH", (root / "needs.csv").string()});
    png = root / "page.png";
  }

  static constexpr int kLastDay = 212;
  static int protein(int d) { return 40 + d % 30; }

  RunResult graph(std::vector<std::string> extra) {
    std::vector<std::string> args{"graph", dir.string(), "JSMITH", "-o", png.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  fs::path png;
};

TEST_F(GraphCommandTest, PageShowsTheFrameTheRdaLineAndTheValuesWhereTheFormulasPutThem) {
  for (const Resolution& r : {kHigh, kMedium}) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> args{"--item", "5", "--from", "1990-01-10", "--to", "1990-07-04"};
    args.insert(args.end(), r.option.begin(), r.option.end());
    args.push_back("--force");
    args.push_back("--raw");
    const RunResult result = graph(args);
    ASSERT_EQ(result.status, tools::kExitOk) << result.err;
    EXPECT_EQ(result.out, "wrote " + png.string() +
                              ": Protein ----------------(G, 1990-01-01 to 1990-07-31, " +
                              std::to_string(r.width_px) + " x 200\n");

    const DecodedPng page = test_support::decodePng(fileText(png));
    ASSERT_EQ(page.width, r.width_px);
    ASSERT_EQ(page.height, 200);
    EXPECT_EQ(page.depth, r.depth);
    const int fg = r.foreground;
    const int left = static_cast<int>(r.plotLeft);
    const int right = static_cast<int>(r.plotLeft + r.plotWidth);
    const int top = 20;
    const int bottom = 160;

    // Nothing but the background and the mode's highest colour.
    for (const auto p : page.pixels) ASSERT_TRUE(p == 0 || p == fg) << int(p);

    // The frame.
    for (int y = top; y <= bottom; ++y) {
      EXPECT_EQ(page.pixel(left, y), fg) << "left side, y " << y;
      EXPECT_EQ(page.pixel(right, y), fg) << "right side, y " << y;
    }
    for (int x = left; x <= right; ++x) {
      EXPECT_EQ(page.pixel(x, top), fg) << "top, x " << x;
      EXPECT_EQ(page.pixel(x, bottom), fg) << "bottom, x " << x;
    }

    // The scale: the values 40-69 and the references 45 and 90 give a
    // minimum of 40 - 5 % and a maximum of 90 + 5 %.
    const float scaleMin = 40 - std::fabs(0.05f * 40);
    const float scaleMax = 90 * 1.05f;
    const float range = scaleMax - scaleMin;
    const float sx = r.plotWidth / static_cast<float>(kLastDay - 1);
    const float sy = kPlotHeight / range;
    const auto xOf = [&](int d) {
      return static_cast<int>(std::floor((static_cast<float>(d - 1) + 0.001f) * sx + r.plotLeft));
    };
    const auto yOf = [&](float v) {
      return static_cast<int>(std::floor((range - (v - scaleMin + 0.001f)) * sy + kPlotTop));
    };

    // The RDA line: dashes of 8 pixels with gaps of 8 from the left edge,
    // where neither the labels nor a month line (every 1/7 of the width)
    // stand.
    const int rdaY = yOf(90);
    ASSERT_GT(rdaY, top);
    ASSERT_NE((rdaY - top) % 28, 0) << "the line lies on a division line";
    std::vector<int> monthLines;
    for (int i = 1; i <= 7; ++i) {
      monthLines.push_back(static_cast<int>(
          platform::roundHalfEven(static_cast<float>(i) * r.plotWidth / 7 + r.plotLeft)));
    }
    for (int x = left + 40; x <= right - 56; ++x) {
      const bool dash = (x - left) % 16 < 8;
      const bool monthLine = std::find(monthLines.begin(), monthLines.end(), x) != monthLines.end();
      EXPECT_EQ(page.pixel(x, rdaY), dash || monthLine ? fg : 0) << "RDA line, x " << x;
    }

    // Each day's point and the first stroke of its marker, two pixels down.
    for (int d = 1; d <= kLastDay; ++d) {
      const int x = xOf(d);
      const int y = yOf(static_cast<float>(protein(d)));
      EXPECT_EQ(page.pixel(x, y), fg) << "day " << d;
      EXPECT_EQ(page.pixel(x, y + 2), fg) << "marker of day " << d;
    }
    EXPECT_EQ(xOf(1), left);
    EXPECT_EQ(xOf(kLastDay), right);

    // The texts in the font of the graphics screen: the title centred on
    // row 24, the name on row 2, the months on row 22.
    const int cells = static_cast<int>((static_cast<float>(r.width_px) + r.plotLeft) / 8);
    const auto centred = [&](std::size_t length) {
      return static_cast<int>(
          platform::roundHalfEven((static_cast<double>(cells) - static_cast<double>(length)) / 2));
    };
    EXPECT_TRUE(rowShows(page, 24, centred(26), "Protein ----------------(G", fg));
    EXPECT_TRUE(rowShows(page, 2, centred(9), "JOHN SMITH", fg));
    EXPECT_TRUE(rowShows(page, 22, left / 8, "JAN", fg));
    EXPECT_TRUE(rowShows(page, 22, right / 8, "AUG", fg));
  }
}

TEST_F(GraphCommandTest, TheImageIs640By400WithTheScreensPixelsRepeated) {
  for (const Resolution& r : {kHigh, kMedium}) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> args{"--item", "5",          "--from", "1990-01-10",
                                  "--to",   "1990-07-04", "--force"};
    args.insert(args.end(), r.option.begin(), r.option.end());
    args.push_back("--raw");
    ASSERT_EQ(graph(args).status, tools::kExitOk);
    const DecodedPng raw = test_support::decodePng(fileText(png));
    args.pop_back();
    const RunResult result = graph(args);
    ASSERT_EQ(result.status, tools::kExitOk) << result.err;
    EXPECT_TRUE(result.out.ends_with(", 640 x 400\n")) << result.out;
    const DecodedPng page = test_support::decodePng(fileText(png));
    ASSERT_EQ(page.width, 640);
    ASSERT_EQ(page.height, 400);
    EXPECT_EQ(page.depth, r.depth) << "the mode's colours";
    const int repeatX = 640 / r.width_px;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(page.pixel(x, y), raw.pixel(x / repeatX, y / 2)) << x << ", " << y;
      }
    }
  }
}

TEST_F(GraphCommandTest, DaysAreGivenAsDatesOrAsDayNumbersOfAYear) {
  ok({"graph", dir.string(), "JSMITH", "--item", "protein", "--from", "1990-01-10", "--to",
      "1990-07-04", "-o", png.string()});
  const std::string byDates = fileText(png);
  ok({"graph", dir.string(), "2", "--item", "5", "--from", "10", "--to", "185", "--year", "1990",
      "--output", png.string(), "--force"});
  EXPECT_EQ(fileText(png), byDates);
}

TEST_F(GraphCommandTest, WrongCommandLinesAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* message;
  };
  const std::string d = dir.string();
  const std::string o = png.string();
  const std::vector<Case> cases = {
      {"item 0",
       {"--item", "0", "--from", "1990-01-01", "--to", "1990-01-02", "-o", o},
       "--item \"0\": give an item number 1-24 or a column name"},
      {"item 25",
       {"--item", "25", "--from", "1990-01-01", "--to", "1990-01-02", "-o", o},
       "--item \"25\""},
      {"unknown column",
       {"--item", "beer", "--from", "1990-01-01", "--to", "1990-01-02", "-o", o},
       "--item \"beer\""},
      {"no item", {"--from", "1990-01-01", "--to", "1990-01-02", "-o", o}, "--item K is missing"},
      {"no such date",
       {"--item", "5", "--from", "1990-02-29", "--to", "1990-03-02", "-o", o},
       "--from \"1990-02-29\": give a date YYYY-MM-DD or a day number 1-366"},
      {"day 0",
       {"--item", "5", "--from", "0", "--to", "5", "--year", "1990", "-o", o},
       "--from \"0\""},
      {"day 367",
       {"--item", "5", "--from", "1", "--to", "367", "--year", "1990", "-o", o},
       "--to \"367\""},
      {"day 366 of 1990",
       {"--item", "5", "--from", "1", "--to", "366", "--year", "1990", "-o", o},
       "--to: 1990 has 365 days"},
      {"day numbers without a year",
       {"--item", "5", "--from", "1", "--to", "5", "-o", o},
       "day numbers need --year YYYY"},
      {"two years",
       {"--item", "5", "--from", "1990-12-01", "--to", "1991-01-05", "-o", o},
       "the days lie in different years"},
      {"year against date",
       {"--item", "5", "--from", "1990-12-01", "--to", "1990-12-05", "--year", "1991", "-o", o},
       "the days lie in different years"},
      {"mark in another year",
       {"--item", "5", "--from", "1990-12-01", "--to", "1990-12-05", "--mark", "1991-12-03", "-o",
        o},
       "the days lie in different years"},
      {"year outside the calendar",
       {"--item", "5", "--from", "1900-03-01", "--to", "1900-03-05", "-o", o},
       "the programs' calendar covers the years 1901-2099"},
      {"backwards",
       {"--item", "5", "--from", "1990-03-05", "--to", "1990-03-01", "-o", o},
       "--from lies after --to"},
      {"no output",
       {"--item", "5", "--from", "1990-03-01", "--to", "1990-03-05"},
       "-o FILE.png is missing"},
      {"unknown short option",
       {"--item", "5", "--from", "1990-03-01", "--to", "1990-03-05", "-x", "-o", o},
       "unknown option -x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args{"graph", d, "JSMITH"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult result = run(args);
    EXPECT_EQ(result.status, tools::kExitUsage);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(png));
  }
}

TEST_F(GraphCommandTest, HelpDescribesTheCommandAndTheOverviewListsIt) {
  const RunResult help = ok({"graph", "--help"});
  EXPECT_EQ(help.out.rfind("usage: nm2-data graph DIR PERSON --item K --from D --to D", 0), 0u)
      << help.out;
  EXPECT_EQ(ok({"graph", "-h"}).out, help.out);
  EXPECT_NE(ok({"--help"}).out.find("\n  graph          draw a graph page"), std::string::npos);
}

TEST_F(GraphCommandTest, AnUnknownPersonOrAnInstallationWithoutDataIsAnError) {
  const std::vector<std::string> rest{"--item", "5",          "--from", "1990-03-01",
                                      "--to",   "1990-03-05", "-o",     png.string()};
  struct Case {
    const char* what;
    std::string directory;
    std::string person;
  };
  for (const Case& c : {Case{"unknown name", dir.string(), "NOBODY"},
                        Case{"record beyond the file", dir.string(), "3"},
                        Case{"no installation", (root / "none").string(), "JSMITH"}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args{"graph", c.directory, c.person};
    args.insert(args.end(), rest.begin(), rest.end());
    const RunResult result = run(args);
    EXPECT_EQ(result.status, tools::kExitDataError) << result.err;
    EXPECT_FALSE(result.err.empty());
    EXPECT_FALSE(fs::exists(png));
  }
}

TEST_F(GraphCommandTest, AnExistingImageIsReplacedOnlyWithForceAndALinkNever) {
  const std::vector<std::string> rest{"--item", "5", "--from", "1990-03-01", "--to", "1990-03-05"};
  writeFile(png, "mine");
  RunResult result = graph(rest);
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find(png.string() + " exists; use --force to replace it"), std::string::npos)
      << result.err;
  EXPECT_EQ(fileText(png), "mine");

  std::vector<std::string> forced = rest;
  forced.push_back("--force");
  ok({"graph", dir.string(), "JSMITH", "-o", png.string(), "--item", "5", "--from", "1990-03-01",
      "--to", "1990-03-05", "--force"});
  EXPECT_EQ(fileText(png).substr(1, 3), "PNG");

  const fs::path target = root / "elsewhere.txt";
  writeFile(target, "keep");
  fs::remove(png);
  fs::create_symlink(target, png);
  result = graph(forced);
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("is a symbolic link"), std::string::npos) << result.err;
  EXPECT_EQ(fileText(target), "keep");
  EXPECT_TRUE(fs::is_symlink(png));
  // No temporary file is left behind.
  for (const auto& entry : fs::directory_iterator(root)) {
    EXPECT_EQ(entry.path().filename().string().find(".page.png.tmp"), std::string::npos);
  }
}

// The demo installation has password protection on.
class GraphPasswordTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    ok({"demo", dir.string(), "--year", "1990"});
    png = root / "page.png";
  }
  RunResult graph() {
    return run({"graph", dir.string(), "ALEX", "--item", "3", "--from", "1990-05-02", "--to",
                "1990-05-09", "-o", png.string()});
  }
  fs::path png;
};

TEST_F(GraphPasswordTest, ThePersonsOrTheMasterPasswordOpensTheGraph) {
  for (const char* password : {"DEMO", "demo", "MASTER"}) {
    SCOPED_TRACE(password);
    fs::remove(png);
    passwords.answers = {password};
    passwords.prompts.clear();
    EXPECT_EQ(graph().status, tools::kExitOk);
    EXPECT_EQ(passwords.prompts.size(), 1u);
    EXPECT_TRUE(fs::exists(png));
  }
}

TEST_F(GraphPasswordTest, AWrongOrMissingPasswordWritesNothing) {
  passwords.answers = {"KIM"};
  RunResult result = graph();
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_FALSE(fs::exists(png));
  result = graph();  // the standard input has ended
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_FALSE(fs::exists(png));
}

TEST_F(GraphPasswordTest, AnExistingImageIsRefusedBeforeThePasswordIsAskedFor) {
  writeFile(png, "mine");
  passwords.answers = {"DEMO"};
  EXPECT_EQ(graph().status, tools::kExitDataError);
  EXPECT_TRUE(passwords.prompts.empty());
  EXPECT_EQ(fileText(png), "mine");
}

}  // namespace
}  // namespace tools_test
