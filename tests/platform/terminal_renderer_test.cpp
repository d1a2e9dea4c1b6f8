// The renderer and the display: what the terminal shows after the bytes,
// how few bytes a change takes, colours in 16 and 24-bit, the cursor, the
// small-window notice, and the screen left behind at the end.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/graphics_screen.hpp"
#include "platform/terminal/display.hpp"
#include "platform/terminal/last_screen.hpp"
#include "platform/terminal/palette.hpp"
#include "platform/text_screen.hpp"

namespace platform::terminal {
namespace {

// A small model of a terminal that understands what the renderer writes
// (CUP, CUF, CR, LF, ED 2, SGR, cursor on/off, UTF-8), so that tests
// compare what a person would see rather than the exact bytes.
class VirtualTerminal {
 public:
  struct Shown {
    char32_t glyph = U' ';
    int foreground = -1;  // -1: the terminal's own colour
    int background = -1;
    bool blink = false;
  };

  explicit VirtualTerminal(bool trueColor) : trueColor_(trueColor) {}

  void apply(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      const char c = bytes[at];
      if (c == '\x1b') {
        at = control(bytes, at);
      } else if (c == '\r') {
        column_ = 1;
        pendingWrap_ = false;
        ++at;
      } else if (c == '\n') {
        row_ = std::min(row_ + 1, kRows);
        pendingWrap_ = false;
        ++at;
      } else {
        const Utf8Character character = decodeUtf8(bytes.substr(at));
        ASSERT_EQ(character.status, Utf8Status::Complete) << "bad UTF-8 at " << at;
        put(character.codePoint);
        at += character.length;
      }
    }
  }

  const Shown& at(int row, int column) const {
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }
  bool cursorVisible() const { return cursorVisible_; }
  int row() const { return row_; }
  int column() const { return column_; }

  // Whether the top-left 80 x 25 show the screen, with the differences.
  testing::AssertionResult shows(const TextScreen& screen) const {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const Cell& cell = screen.cell(row, column);
        const Shown& shown = at(row, column);
        if (shown.glyph != cp437ToUnicode(cell.character) || shown.foreground != cell.foreground ||
            shown.background != cell.background || shown.blink != cell.blink) {
          return testing::AssertionFailure()
                 << "cell " << row << "," << column << " shows U+" << std::hex
                 << static_cast<unsigned>(shown.glyph) << std::dec << " " << shown.foreground << "/"
                 << shown.background << (shown.blink ? " blink" : "") << ", screen has "
                 << int{cell.character} << " " << int{cell.foreground} << "/"
                 << int{cell.background} << (cell.blink ? " blink" : "");
        }
      }
    }
    return testing::AssertionSuccess();
  }

 private:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  void put(char32_t glyph) {
    if (pendingWrap_) {
      column_ = 1;
      row_ = std::min(row_ + 1, kRows);
      pendingWrap_ = false;
    }
    cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] =
        Shown{glyph, foreground_, background_, blink_};
    if (column_ == kColumns) {
      pendingWrap_ = true;
    } else {
      ++column_;
    }
  }

  std::size_t control(std::string_view bytes, std::size_t at) {
    EXPECT_LT(at + 1, bytes.size());
    EXPECT_EQ(bytes[at + 1], '[') << "only CSI is expected";
    std::size_t end = at + 2;
    while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
    const std::string parameters(bytes.substr(at + 2, end - at - 2));
    csi(parameters, bytes[end]);
    return end + 1;
  }

  static std::vector<int> numbers(const std::string& text) {
    std::vector<int> values;
    std::size_t at = 0;
    while (at <= text.size()) {
      const std::size_t end = std::min(text.find(';', at), text.size());
      values.push_back(end > at ? std::stoi(text.substr(at, end - at)) : 0);
      at = end + 1;
    }
    return values;
  }

  void csi(const std::string& parameters, char final) {
    if (parameters == "?25" && (final == 'h' || final == 'l')) {
      cursorVisible_ = final == 'h';
      return;
    }
    const std::vector<int> p = numbers(parameters);
    pendingWrap_ = false;
    switch (final) {
      case 'H':
        row_ = std::max(p.at(0), 1);
        column_ = p.size() > 1 ? std::max(p[1], 1) : 1;
        break;
      case 'C':
        column_ = std::min(column_ + std::max(p.at(0), 1), kColumns);
        break;
      case 'J':
        ASSERT_EQ(p.at(0), 2);
        for (auto& row : cells_) row.fill(Shown{U' ', -1, -1, false});
        break;
      case 'm':
        sgr(p);
        break;
      default:
        ADD_FAILURE() << "unexpected CSI " << parameters << final;
    }
  }

  void sgr(const std::vector<int>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      const int v = p[i];
      if (v == 0) {
        foreground_ = background_ = -1;
        blink_ = false;
      } else if (v == 5 || v == 25) {
        blink_ = v == 5;
      } else if ((v == 38 || v == 48) && p.at(i + 1) == 2) {
        EXPECT_TRUE(trueColor_) << "24-bit colour sent to a 16-colour terminal";
        const int index = paletteIndex(p.at(i + 2), p.at(i + 3), p.at(i + 4));
        (v == 38 ? foreground_ : background_) = index;
        i += 4;
      } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97) || (v >= 40 && v <= 47)) {
        EXPECT_FALSE(trueColor_) << "16-colour SGR where 24-bit was announced";
        constexpr std::array<int, 8> kCgaOfAnsi{0, 4, 2, 6, 1, 5, 3, 7};
        const int base = v >= 90 ? v - 90 : v >= 40 ? v - 40 : v - 30;
        const int index = kCgaOfAnsi[static_cast<std::size_t>(base)] + (v >= 90 ? 8 : 0);
        (v >= 40 && v <= 47 ? background_ : foreground_) = index;
      } else {
        ADD_FAILURE() << "unexpected SGR " << v;
      }
    }
  }

  static int paletteIndex(int red, int green, int blue) {
    for (int i = 0; i < kCgaColors; ++i) {
      const Rgb rgb = cgaRgb(i);
      if (rgb.red == red && rgb.green == green && rgb.blue == blue) return i;
    }
    ADD_FAILURE() << "colour not in the palette";
    return -2;
  }

  bool trueColor_;
  std::array<std::array<Shown, kColumns>, kRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool pendingWrap_ = false;
  int foreground_ = -1;
  int background_ = -1;
  bool blink_ = false;
  bool cursorVisible_ = true;
};

constexpr TerminalSize kStandard{80, 25};

// A menu-like screen: every row written in a few colours.
void fillMenu(TextScreen& screen) {
  for (int row = 1; row <= 25; ++row) {
    screen.locate(row, 1);
    screen.setColor(row % 2 == 0 ? 7 : 2, row == 1 ? 1 : 0);
    std::string text = "Row " + std::to_string(row) + " of the menu with some text on it";
    text.resize(79, '.');
    screen.print(text);
  }
}

struct Rig {
  explicit Rig(bool trueColor = false)
      : display(DisplayOptions{trueColor, GraphicsMethod::Text, 8, 16}), terminal(trueColor) {}
  std::string present(bool cursor = false, TerminalSize size = kStandard) {
    std::string bytes = display.present(Frame{text, graphics, cursor}, size);
    terminal.apply(bytes);
    return bytes;
  }
  TextScreen text;
  GraphicsScreen graphics;
  Display display;
  VirtualTerminal terminal;
};

TEST(TerminalRenderer, FirstPresentDrawsEverythingAndTheNextNothing) {
  for (const bool trueColor : {false, true}) {
    SCOPED_TRACE(trueColor ? "24-bit" : "16 colours");
    Rig rig(trueColor);
    fillMenu(rig.text);
    const std::string first = rig.present();
    EXPECT_EQ(first.rfind("\x1b[?25l", 0), 0u) << "the cursor is hidden first";
    EXPECT_NE(first.find("\x1b[0m\x1b[2J"), std::string::npos) << "a full draw clears first";
    EXPECT_TRUE(rig.terminal.shows(rig.text));
    EXPECT_EQ(rig.present(), "") << "nothing changed, nothing written";
  }
}

TEST(TerminalRenderer, ATwoRowChangeSendsAboutTwoRowsOfBytes) {
  Rig rig;
  fillMenu(rig.text);
  rig.present();
  // Redraw the whole menu as the programs do, with two rows different.
  fillMenu(rig.text);
  rig.text.setColor(4, 6);
  rig.text.locate(7, 1);
  rig.text.print(std::string(79, 'x'));
  rig.text.locate(8, 1);
  rig.text.print(std::string(79, 'y'));
  const std::string bytes = rig.present();
  EXPECT_TRUE(rig.terminal.shows(rig.text));
  EXPECT_GE(bytes.size(), 2u * 79u);
  EXPECT_LE(bytes.size(), 2u * 79u + 40u) << testing::PrintToString(bytes);
}

TEST(TerminalRenderer, AttributeOnlyChangeRewritesOnlyThoseCells) {
  Rig rig;
  rig.text.locate(5, 10);
  rig.text.print("Analyze the Results");
  rig.present();
  rig.text.locate(5, 10);
  rig.text.setColor(4, 6);
  rig.text.print("Analyze");
  const std::string bytes = rig.present();
  EXPECT_TRUE(rig.terminal.shows(rig.text));
  EXPECT_EQ(bytes, "\x1b[5;10H\x1b[31;43mAnalyze");
}

TEST(TerminalRenderer, ColoursInSixteenAndTwentyFourBit) {
  struct ColourCase {
    int foreground;
    int background;
    const char* sixteen;
    const char* trueColor;
  };
  const std::vector<ColourCase> cases{
      {6, 0, "33", "38;2;170;85;0"},     // brown, not yellow
      {14, 0, "93", "38;2;255;255;85"},  // yellow
      {9, 0, "94", "38;2;85;85;255"},   {0, 1, "44", "48;2;0;0;170"}, {7, 4, "41", "48;2;170;0;0"},
  };
  for (const ColourCase& c : cases) {
    for (const bool trueColor : {false, true}) {
      SCOPED_TRACE(std::to_string(c.foreground) + " on " + std::to_string(c.background) +
                   (trueColor ? " 24-bit" : " 16"));
      Rig rig(trueColor);
      rig.present();
      rig.text.setColor(c.foreground, c.background);
      rig.text.locate(3, 3);
      rig.text.print("ab");
      const std::string bytes = rig.present();
      EXPECT_NE(bytes.find(trueColor ? c.trueColor : c.sixteen), std::string::npos) << bytes;
      EXPECT_TRUE(rig.terminal.shows(rig.text));
    }
  }
}

TEST(TerminalRenderer, BlinkIsSgrFiveAndIsSwitchedOffAgain) {
  Rig rig;
  rig.present();
  rig.text.locate(2, 1);
  rig.text.setColor(27, 0);  // 11 blinking
  rig.text.print("Please put ");
  rig.text.setColor(11, 0);
  rig.text.print("NUM Lock On");
  const std::string bytes = rig.present();
  EXPECT_NE(bytes.find("\x1b[96;5mPlease put "), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\x1b[25mNUM Lock On"), std::string::npos) << bytes;
  EXPECT_TRUE(rig.terminal.shows(rig.text));
}

TEST(TerminalRenderer, CursorShownWhereTheProgramLeftItOnlyWhenAsked) {
  Rig rig;
  rig.text.locate(10, 20);
  rig.text.print("Password: ");
  rig.present(true);
  EXPECT_TRUE(rig.terminal.cursorVisible());
  EXPECT_EQ(rig.terminal.row(), 10);
  EXPECT_EQ(rig.terminal.column(), 30);
  rig.text.print("*");
  const std::string typed = rig.present(true);
  EXPECT_EQ(typed.rfind("\x1b[?25l", 0), 0u) << "hidden while cells are written";
  EXPECT_TRUE(rig.terminal.cursorVisible());
  EXPECT_EQ(rig.terminal.column(), 31);
  rig.present(false);
  EXPECT_FALSE(rig.terminal.cursorVisible());
  EXPECT_EQ(rig.present(false), "");
}

TEST(TerminalRenderer, RandomEditsAlwaysLeaveTheTerminalShowingTheScreen) {
  // Cursor moves are optimised in several ways; whatever the edits, the
  // terminal must end up showing the screen.
  for (const bool trueColor : {false, true}) {
    Rig rig(trueColor);
    std::mt19937 random(trueColor ? 7 : 11);
    auto pick = [&random](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 200; ++round) {
      const int edits = pick(1, 6);
      for (int edit = 0; edit < edits; ++edit) {
        rig.text.locate(pick(1, 25), pick(1, 80));
        rig.text.setColor(pick(0, 31), pick(0, 7));
        std::string item;
        const int length = pick(1, 12);
        for (int i = 0; i < length; ++i) item += static_cast<char>(pick(0, 255));
        rig.text.print(item);
      }
      rig.present(pick(0, 1) == 1);
      ASSERT_TRUE(rig.terminal.shows(rig.text)) << "round " << round;
    }
  }
}

TEST(TerminalRenderer, PicturesOfControlBytesDoNotShiftTheCellsAfterThem) {
  // Some terminals draw U+263A two cells wide; the next cell must then be
  // placed absolutely, not after it.
  Rig rig;
  rig.present();
  rig.text.locate(4, 1);
  rig.text.print(
      "\x01"
      "A");
  const std::string bytes = rig.present();
  EXPECT_NE(bytes.find("\xe2\x98\xba\x1b[4;2HA"), std::string::npos)
      << testing::PrintToString(bytes);
}

TEST(TerminalDisplay, SmallWindowShowsANoticeOnceAndRedrawsWhenLargeAgain) {
  Rig rig;
  fillMenu(rig.text);
  rig.present();
  const std::string notice = rig.present(false, {70, 20});
  EXPECT_NE(notice.find("Please make the window at least 80 x 25 (it is 70 x 20)."),
            std::string::npos);
  rig.text.locate(1, 1);
  rig.text.print("changed while small");
  EXPECT_EQ(rig.present(false, {70, 20}), "") << "the notice is not written again";
  EXPECT_NE(rig.present(false, {60, 20}), "") << "a new size, a new notice";
  const std::string back = rig.present(false, kStandard);
  EXPECT_NE(back.find("\x1b[2J"), std::string::npos) << "drawn in full";
  EXPECT_TRUE(rig.terminal.shows(rig.text));
}

TEST(TerminalDisplay, NoticeFitsANarrowWindow) {
  EXPECT_EQ(Display::smallWindowNotice({20, 10}), "Please make the wind");
}

TEST(TerminalDisplay, GraphicsPageWithTheCursorHiddenThenTheTextScreenInFull) {
  Rig rig;
  fillMenu(rig.text);
  rig.present(true);
  rig.graphics.setMode(2);
  rig.text.setLayout(80, 25);
  const std::string page = rig.display.present(Frame{rig.text, rig.graphics, true}, kStandard);
  EXPECT_NE(page, "");
  EXPECT_NE(page.find("\x1b[?25l"), std::string::npos) << "no cursor over the graph";
  EXPECT_EQ(rig.display.present(Frame{rig.text, rig.graphics, true}, kStandard), "")
      << "an unchanged page is not sent again";
  rig.graphics.setMode(0);
  rig.text.setLayout(80, 24);
  fillMenu(rig.text);
  const std::string back = rig.display.present(Frame{rig.text, rig.graphics, false}, kStandard);
  rig.terminal = VirtualTerminal(false);
  rig.terminal.apply(back.substr(back.rfind("\x1b[0m\x1b[2J")));
  EXPECT_TRUE(rig.terminal.shows(rig.text)) << "drawn in full after the page";
}

TEST(TerminalDisplay, InvalidateDrawsEverythingAgain) {
  Rig rig;
  fillMenu(rig.text);
  rig.present();
  rig.display.invalidate();
  rig.terminal = VirtualTerminal(false);  // e.g. the terminal was cleared while stopped
  rig.present();
  EXPECT_TRUE(rig.terminal.shows(rig.text));
}

TEST(TerminalLastScreen, RowsDownToTheLastNonBlankOneInTheirColours) {
  TextScreen screen;
  screen.locate(2, 3);
  screen.print("Cannot find NUMO, the Central Menu.  Aborting to System.");
  screen.locate(4, 1);
  screen.setColor(4, 7);
  screen.print("Warn");
  EXPECT_EQ(lastScreenText(screen, false),
            "\r\n"
            "  Cannot find NUMO, the Central Menu.  Aborting to System.\r\n"
            "\r\n"
            "\x1b[0;31;47mWarn\x1b[0m\r\n");
}

TEST(TerminalLastScreen, ClearedScreenLeavesNothingButABlueBarCounts) {
  TextScreen screen;
  screen.print("gone");
  screen.clear();
  EXPECT_EQ(lastScreenText(screen, false), "");
  screen.setColor(7, 1);
  screen.locate(1, 1);
  screen.print("   ");
  EXPECT_EQ(lastScreenText(screen, true), "\x1b[0;38;2;170;170;170;48;2;0;0;170m   \x1b[0m\r\n");
}

}  // namespace
}  // namespace platform::terminal
