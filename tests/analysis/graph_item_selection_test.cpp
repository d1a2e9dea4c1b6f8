// The graph item selection pages on the headless PC, driven by scripted keys.
#include "analysis/graph_item_selection.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/item_tables.hpp"
#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace analysis {
namespace {

using platform::NamedKey;
using platform::headless::Outcome;

class GraphItemSelectionTest : public ::testing::Test {
 protected:
  GraphItemSelectionTest()
      : pc_(backend_, platform::headless::settingsFor(::testing::TempDir())),
        common_(pc_, common::ProgramKind::Analysis) {
    common_.readKeyboardState();
    common_.chooseArrowPadMode();
    common_.setUpKeys();
    marks_.fill("Y");
    for (int k = 1; k <= 24; ++k) itemLabel_[k] = "Item " + std::to_string(k);
  }

  Outcome selectItems() {
    return platform::headless::run(pc_, [this](platform::Pc&) {
      runGraphItemSelection(common_, marks_, graphTitle_, itemLabel_);
    });
  }
  Outcome runPage(std::vector<SelectionRow>& rows) {
    return platform::headless::run(pc_, [&](platform::Pc&) { runSelectionPage(common_, rows); });
  }
  // The marks of items first..last as one text.
  std::string marks(int first, int last) const {
    std::string text;
    for (int k = first; k <= last; ++k) text += marks_[static_cast<std::size_t>(k)];
    return text;
  }
  const platform::Cell& cell(int row, int column) const {
    return pc_.textScreen().cell(row, column);
  }
  static std::vector<SelectionRow> rowsMarked(std::string_view marks) {
    std::vector<SelectionRow> rows;
    for (char mark : marks) rows.push_back({"Row " + std::to_string(rows.size() + 1), {mark}});
    return rows;
  }

  platform::headless::HeadlessBackend backend_;
  platform::Pc pc_;
  common::CommonModule common_;
  common::OneBasedArray<std::string, kGraphItemSlots> marks_{};
  GraphTitles graphTitle_{kGraphTitles};
  ItemLabels itemLabel_{};
};

TEST_F(GraphItemSelectionTest, PageShowsLabelsMarksAndHint) {
  std::vector<SelectionRow> rows = rowsMarked("YNY");
  backend_.press(NamedKey::F10);
  EXPECT_EQ(runPage(rows).kind, Outcome::Kind::Ended);
  const auto& screen = pc_.textScreen();
  EXPECT_EQ(screen.rowText(1).substr(0, 5), "Row 1");
  EXPECT_EQ(screen.rowText(2).substr(58, 3), "|N|");
  EXPECT_EQ(screen.rowText(3).substr(58, 3), "|Y|");
  EXPECT_EQ(screen.rowText(24).substr(41, 14), "F10 = complete");
  EXPECT_EQ(cell(24, 42).foreground, 4);
  EXPECT_EQ(cell(24, 42).background, 6);
  // The cursor starts on the last row: its label and mark in red on cyan.
  EXPECT_EQ(cell(3, 1).foreground, 4);
  EXPECT_EQ(cell(3, 1).background, 3);
  EXPECT_EQ(cell(3, 60).background, 3);
  EXPECT_EQ(cell(1, 1).background, 0);
  EXPECT_EQ(cell(2, 60).background, 0);
  EXPECT_EQ(screen.row(), 3);
  EXPECT_EQ(screen.column(), 60);
}

TEST_F(GraphItemSelectionTest, KeysMoveAndMark) {
  struct Case {
    const char* what;
    std::vector<platform::KeyEvent> keys;
    std::string marks;  // rows 1-4, all "Y" at the start, cursor on row 4
  };
  const auto key = [](NamedKey k) { return platform::keyFor(k); };
  const auto ch = [](char c) { return platform::charKey(static_cast<std::uint8_t>(c)); };
  const Case cases[] = {
      {"typing on the last row marks it and wraps to row 1", {ch('N'), ch('N')}, "NYYN"},
      {"lower-case y is kept as typed", {ch('y')}, "YYYy"},
      {"Up moves to the previous row", {key(NamedKey::Up), ch('N')}, "YYNY"},
      {"Left moves to the previous row", {key(NamedKey::Left), ch('N')}, "YYNY"},
      {"Down wraps to row 1", {key(NamedKey::Down), ch('N')}, "NYYY"},
      {"Right wraps to row 1", {key(NamedKey::Right), ch('N')}, "NYYY"},
      {"Enter wraps to row 1", {key(NamedKey::Enter), ch('N')}, "NYYY"},
      {"Up from row 1 wraps to the last row",
       {key(NamedKey::Down), key(NamedKey::Up), key(NamedKey::Up), ch('X')},
       "YYXY"},
      {"every printable character up to { is a mark", {ch('{'), ch(' ')}, " YY{"},
      {"| and Escape and Backspace change nothing",
       {ch('|'), key(NamedKey::Escape), key(NamedKey::Backspace), key(NamedKey::F7), ch('N')},
       "YYYN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SelectionRow> rows = rowsMarked("YYYY");
    for (const auto& k : c.keys) backend_.press(k);
    backend_.press(NamedKey::F10);
    EXPECT_EQ(runPage(rows).kind, Outcome::Kind::Ended);
    std::string marks;
    for (const SelectionRow& row : rows) marks += row.mark;
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(backend_.keysLeft(), 0u);
  }
}

TEST_F(GraphItemSelectionTest, HighlightFollowsTheCursor) {
  std::vector<SelectionRow> rows = rowsMarked("YYYY");
  backend_.type("N").press(NamedKey::F10);  // row 4 marked, cursor to row 1
  runPage(rows);
  EXPECT_EQ(cell(4, 1).background, 0);
  EXPECT_EQ(cell(4, 60).background, 0);
  EXPECT_EQ(cell(4, 60).character, 'N');
  EXPECT_EQ(cell(1, 1).background, 3);
  EXPECT_EQ(cell(1, 60).background, 3);
}

// The text cursor waits where the next character is typed: on the mark of
// the current row, also after a move has redrawn the labels of two rows.
TEST_F(GraphItemSelectionTest, TheCursorStaysOnTheMarkOfTheNewRow) {
  struct Case {
    const char* what;
    std::vector<platform::KeyEvent> keys;
    int row;  // of the cursor, waiting for the next key
  };
  const auto key = [](NamedKey k) { return platform::keyFor(k); };
  const Case cases[] = {
      {"a mark typed on the last row", {platform::charKey('N')}, 1},
      {"Up", {key(NamedKey::Up)}, 3},
      {"Down", {key(NamedKey::Down)}, 1},
      {"Enter, then Down", {key(NamedKey::Enter), key(NamedKey::Down)}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SelectionRow> rows = rowsMarked("YYYY");
    for (const auto& k : c.keys) backend_.press(k);
    EXPECT_EQ(runPage(rows).kind, Outcome::Kind::OutOfKeys);
    EXPECT_EQ(cell(c.row, 1).background, 3) << "the label of the new row is highlighted";
    EXPECT_EQ(pc_.textScreen().row(), c.row);
    EXPECT_EQ(pc_.textScreen().column(), 60);
  }
}

TEST_F(GraphItemSelectionTest, LowerCaseYStaysOnScreenButDeselects) {
  backend_.type("y").press(NamedKey::F10).press(NamedKey::F10);
  selectItems();
  EXPECT_EQ(marks(1, 24), std::string(14, 'Y') + "N" + std::string(9, 'Y'));
  // Shown again, the item reads "N".
  backend_.press(NamedKey::F10);
  std::vector<SelectionRow> rows;
  for (int k = 1; k <= 15; ++k) rows.push_back({"", marks_[static_cast<std::size_t>(k)]});
  runPage(rows);
  EXPECT_EQ(pc_.textScreen().rowText(15).substr(58, 3), "|N|");
}

TEST_F(GraphItemSelectionTest, BothPagesStartOnTheirLastRow) {
  backend_.type("N").press(NamedKey::F10).type("N").press(NamedKey::F10);
  selectItems();
  EXPECT_EQ(marks(1, 24), std::string(14, 'Y') + "N" + std::string(8, 'Y') + "N");
}

TEST_F(GraphItemSelectionTest, PagesShowTheItemTitles) {
  const auto& screen = pc_.textScreen();
  EXPECT_EQ(selectItems().kind, Outcome::Kind::OutOfKeys);  // waiting on page 1
  EXPECT_EQ(screen.rowText(1).substr(0, 34), "Differential of Cal In vs Cal Out ");
  EXPECT_EQ(screen.rowText(4).substr(0, 15), "Calories Eaten ");
  EXPECT_EQ(screen.rowText(5).substr(0, 7), "Item 5 ");
  EXPECT_EQ(screen.rowText(15).substr(0, 8), "Item 15 ");
  EXPECT_EQ(screen.rowText(16).substr(0, 20), std::string(20, ' '));

  backend_.press(NamedKey::F10);
  EXPECT_EQ(selectItems().kind, Outcome::Kind::OutOfKeys);  // waiting on page 2
  EXPECT_EQ(screen.rowText(1).substr(0, 8), "Item 16 ");
  EXPECT_EQ(screen.rowText(9).substr(0, 8), "Item 24 ");
  EXPECT_EQ(screen.rowText(9).substr(58, 3), "|Y|");
  EXPECT_EQ(screen.rowText(10).substr(0, 20), std::string(20, ' '));
}

TEST_F(GraphItemSelectionTest, F10AtOnceKeepsTheMarksAsYOrN) {
  marks_[3] = "N";
  marks_[7] = "y";
  marks_[20] = "N";
  marks_[25] = "x";  // beyond the items: never shown or changed
  backend_.press(NamedKey::F10).press(NamedKey::F10);
  EXPECT_EQ(selectItems().kind, Outcome::Kind::Ended);
  EXPECT_EQ(marks(1, 24), "YYNYYYNYYYYYYYYYYYYNYYYY");
  EXPECT_EQ(marks(25, 30), "xYYYYY");
}

TEST_F(GraphItemSelectionTest, FirstPageIsStoredBeforeTheSecondIsShown) {
  backend_.type("N").press(NamedKey::F10);  // item 15 out, then the keys run out
  EXPECT_EQ(selectItems().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(marks_[15], "N");
}

TEST_F(GraphItemSelectionTest, CtrlCEndsTheProgram) {
  backend_.type("N").press(NamedKey::CtrlC);
  EXPECT_EQ(selectItems().kind, Outcome::Kind::Ended);
  EXPECT_EQ(backend_.keysLeft(), 0u);
  EXPECT_EQ(marks_[15], "Y");  // the page never ended
}

}  // namespace
}  // namespace analysis
