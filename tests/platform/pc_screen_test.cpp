// The screen operations of the Pc: the text modes and graphics modes, their
// text areas, and text drawn into the graphics cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/headless_harness.hpp"

namespace platform {
namespace {

using test_support::Harness;

bool anyPixelSet(const GraphicsScreen& graphics, int x0, int y0, int width, int height) {
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      if (graphics.pixel(x, y) != 0) return true;
    }
  }
  return false;
}

TEST(ScreenModes, ColumnsAndTextAreaOfEachMode) {
  struct Case {
    int mode;
    int columns;
    int width_px;
    bool lineEndOnRow24Scrolls;
  };
  for (const Case c : {Case{0, 80, 0, true}, Case{1, 40, 320, false}, Case{2, 80, 640, false}}) {
    SCOPED_TRACE(c.mode);
    Harness h;
    h.pc.screenMode(c.mode);
    EXPECT_EQ(h.pc.currentScreenMode(), c.mode);
    EXPECT_EQ(h.screen().columns(), c.columns);
    EXPECT_EQ(h.pc.graphicsScreen().width_px(), c.width_px);
    h.pc.locate(24, 1);
    h.pc.printLine("TITLE");
    EXPECT_EQ(h.row(c.lineEndOnRow24Scrolls ? 23 : 24), "TITLE");
    EXPECT_EQ(h.pc.cursorRow(), c.lineEndOnRow24Scrolls ? 24 : 25);
  }
}

TEST(ScreenModes, ChangingTheModeClearsAskingForTheSameDoesNot) {
  Harness h;
  h.pc.printLine("kept");
  h.pc.screenMode(0);
  EXPECT_EQ(h.row(1), "kept");
  h.pc.screenMode(2);
  EXPECT_EQ(h.row(1), "");
  h.pc.printLine("graph title");
  h.pc.screenMode(0);
  EXPECT_EQ(h.row(1), "");
  EXPECT_EQ(h.screen().columns(), 80);
  EXPECT_EQ(h.pc.graphicsScreen().mode(), 0);
}

TEST(ScreenModes, TextInAGraphicsModeIsDrawnIntoItsCell) {
  Harness h;
  h.pc.screenMode(1);
  h.pc.locate(2, 3);
  h.pc.print("A");
  const GraphicsScreen& graphics = h.pc.graphicsScreen();
  EXPECT_TRUE(anyPixelSet(graphics, 16, 8, 8, 8)) << "cell (2, 3) is x 16-23, y 8-15";
  EXPECT_FALSE(anyPixelSet(graphics, 0, 0, 16, 8));
  EXPECT_EQ(h.row(2), "  A");

  h.pc.screenMode(0);
  h.pc.print("B");  // the text mode draws no pixels
  EXPECT_EQ(std::count_if(graphics.pixels().begin(), graphics.pixels().end(),
                          [](std::uint8_t p) { return p != 0; }),
            0);
}

TEST(ScreenModes, ClsInAGraphicsModeClearsThePixels) {
  Harness h;
  h.pc.screenMode(2);
  h.pc.line({0, 199}, {639, 0}, 1);
  EXPECT_TRUE(anyPixelSet(h.pc.graphicsScreen(), 0, 0, 640, 200));
  h.pc.cls();
  EXPECT_FALSE(anyPixelSet(h.pc.graphicsScreen(), 0, 0, 640, 200));
  EXPECT_EQ(h.pc.graphicsPosition(), (Point{320, 100}));
}

// The characters written, in order, with "[top-bottom]" for rows cleared
// and "^" for a scroll.
class Transcript : public TextScreenObserver {
 public:
  void cellWritten(int, int, const Cell& cell) override {
    text += static_cast<char>(cell.character);
  }
  void scrolledUp(int, int) override { text += '^'; }
  void rowsCleared(int top, int bottom) override {
    text += "[" + std::to_string(top) + "-" + std::to_string(bottom) + "]";
  }
  std::string text;
};

TEST(TextObservers, SeeEveryChangeInEveryModeWhileTheGraphicsCellsAreStillDrawn) {
  Harness h;
  Transcript transcript;
  h.pc.addTextObserver(transcript);
  h.pc.addTextObserver(transcript);  // told once all the same
  h.pc.print("ab");
  h.pc.locate(24, 1);
  h.pc.printLine("c");
  h.pc.cls();
  h.pc.screenMode(1);
  h.pc.locate(2, 3);
  h.pc.print("D");
  EXPECT_TRUE(anyPixelSet(h.pc.graphicsScreen(), 16, 8, 8, 8)) << "cell (2, 3) is drawn";
  h.pc.removeTextObserver(transcript);
  h.pc.print("e");
  EXPECT_EQ(transcript.text, "abc^[1-25][1-25]D");
}

TEST(Graphics, LinesAndPenPathsDrawAndMoveThePosition) {
  Harness h;
  h.pc.screenMode(1);
  h.pc.line({10, 10}, {20, 10}, 2);
  EXPECT_EQ(h.pc.graphicsScreen().pixel(15, 10), 2);
  EXPECT_EQ(h.pc.graphicsPosition(), (Point{20, 10}));
  h.pc.lineTo({20, 20}, 3);
  EXPECT_EQ(h.pc.graphicsScreen().pixel(20, 15), 3);
  h.pc.draw("R5", 1);
  EXPECT_EQ(h.pc.graphicsPosition(), (Point{25, 20}));
  EXPECT_EQ(h.pc.graphicsScreen().pixel(23, 20), 1);
}

TEST(Graphics, InTheTextModeOrWithABadPenPathIsAnIllegalFunctionCall) {
  Harness h;
  std::vector<int> errors;
  h.pc.onError([&](int code) {
    errors.push_back(code);
    return ErrorAction::Next;
  });
  h.pc.line({0, 0}, {5, 5}, 1);
  h.pc.draw("U3", 1);
  h.pc.screenMode(2);
  h.pc.draw("U3Z", 1);
  h.pc.screenMode(7);
  EXPECT_EQ(errors, (std::vector<int>{5, 5, 5, 5}));
  EXPECT_EQ(h.pc.currentScreenMode(), 2);
}

TEST(LineInput, EchoesEditsWithBackspaceAndEndsOnEnter) {
  Harness h;
  h.backend.type("abx\b\bc").press(NamedKey::Left).type("d\r");
  h.pc.locate(3, 1);
  EXPECT_EQ(h.pc.lineInput("Name? "), "acd");
  EXPECT_EQ(h.row(3), "Name? acd");
  EXPECT_EQ(h.pc.cursorRow(), 4);
  EXPECT_EQ(h.pc.cursorColumn(), 1);
}

TEST(LineInput, BackspaceAtTheStartDoesNotEatThePrompt) {
  Harness h;
  h.backend.type("\b\bok\r");
  EXPECT_EQ(h.pc.lineInput("? "), "ok");
  EXPECT_EQ(h.row(1), "? ok");
}

TEST(LineInput, CtrlCEndsTheProgram) {
  Harness h;
  h.backend.type("ab\x03");
  const headless::Outcome outcome = h.run([](Pc& pc) { pc.lineInput(""); });
  EXPECT_EQ(outcome.kind, headless::Outcome::Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 0);
}

}  // namespace
}  // namespace platform
