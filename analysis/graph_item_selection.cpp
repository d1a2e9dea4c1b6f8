// The graph item selection pages.
#include "analysis/graph_item_selection.hpp"

#include <vector>

#include "analysis/graph_items.hpp"
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"

namespace analysis {
namespace {

constexpr int kFirstPageRows = 15;
constexpr int kLastItem = kLastGraphItem;

constexpr int kHintRow = 24;
constexpr int kHintColumn = 42;
constexpr int kLabelColumn = 1;
constexpr int kMarkBarColumn = 59;  // the mark's character p stands at 59 + p

namespace colour = common::colour;
using colour::ColourPair;
constexpr ColourPair kNormal{colour::kWhite, colour::kBlack};
constexpr ColourPair kHintColors{colour::kRed, colour::kBrown};
constexpr ColourPair kCurrent{colour::kRed, colour::kCyan};

constexpr unsigned char kFirstMarkCharacter = 32;
constexpr unsigned char kLastMarkCharacter = 123;  // "{"

class SelectionPage {
 public:
  SelectionPage(common::CommonModule& common, std::span<SelectionRow> rows)
      : common_(common), pc_(common.pc), rows_(rows), rowCount_(static_cast<int>(rows.size())) {
    for (SelectionRow& row : rows_) {
      if (row.mark.empty()) row.mark = " ";
    }
  }

  void run() {
    common_.selectionComplete = false;
    pc_.cls();
    pc_.locate(kHintRow, kHintColumn);
    setColors(kHintColors);
    pc_.print("F10 = complete");
    setColors(kNormal);
    for (int r = rowCount_; r >= 1; --r) {
      pc_.locate(r, kLabelColumn);
      pc_.print(row(r).label);
      pc_.locate(r, kMarkBarColumn);
      pc_.print("|");
      pc_.print(row(r).mark);
      pc_.print("|");
    }
    currentRow_ = rowCount_;
    markPosition_ = 1;
    previousRow_ = currentRow_;
    showLabel(currentRow_, kCurrent);
    showMarkCharacter(kCurrent);
    setColors(kNormal);
    for (;;) {
      if (!step()) return;
    }
  }

 private:
  // One pass of the loop; false when F10 has ended the page.
  bool step() {
    int vertical = 0;
    int horizontal = 0;
    int c = 0;
    for (;;) {
      const std::string key = pc_.inkey();
      if (!key.empty()) {
        c = static_cast<unsigned char>(key[0]);
        break;
      }
      if (common_.selectionComplete) return false;
      if (common_.verticalStep != 0) {
        vertical = common_.verticalStep;
        break;
      }
      if (common_.horizontalStep != 0) {
        horizontal = common_.horizontalStep;
        break;
      }
    }
    if (c == common::key::kCtrlC) pc_.end();
    if (c == common::key::kEnter) horizontal = markLength(currentRow_) + 1;

    showMarkCharacter(kCurrent);
    setColors(kNormal);
    common_.verticalStep = 0;
    common_.horizontalStep = 0;

    if (c >= kFirstMarkCharacter && c <= kLastMarkCharacter) {
      if (markPosition_ > markLength(currentRow_)) markPosition_ = markLength(currentRow_);
      row(currentRow_).mark[static_cast<std::size_t>(markPosition_ - 1)] = static_cast<char>(c);
      ++horizontal;
    }
    showMarkCharacter(kNormal);

    const int lengthBefore = markLength(currentRow_);
    currentRow_ += vertical;
    markPosition_ += horizontal;
    if (markPosition_ < 1) {
      --currentRow_;
      markPosition_ = 1;
    }
    if (markPosition_ > lengthBefore) {
      ++currentRow_;
      markPosition_ = 1;
    }
    if (currentRow_ > rowCount_) currentRow_ = 1;
    if (currentRow_ < 1) currentRow_ = rowCount_;

    showMarkCharacter(kCurrent);
    setColors(kNormal);
    if (currentRow_ != previousRow_) {
      showLabel(previousRow_, kNormal);
      previousRow_ = currentRow_;
      showLabel(currentRow_, kCurrent);
      setColors(kNormal);
      // Back to the mark, where the next character is typed.
      placeCursorOnMark();
    }
    return true;
  }

  void placeCursorOnMark() { pc_.locate(currentRow_, kMarkBarColumn + markPosition_); }

  // The character under the cursor of the current row's mark, in
  // `colors`; the text cursor stays on it.
  void showMarkCharacter(ColourPair colors) {
    placeCursorOnMark();
    setColors(colors);
    const std::string& mark = row(currentRow_).mark;
    const auto at = static_cast<std::size_t>(markPosition_ - 1);
    pc_.print(at < mark.size() ? mark.substr(at, 1) : std::string(" "));
    placeCursorOnMark();
  }

  void showLabel(int r, ColourPair colors) {
    pc_.locate(r, kLabelColumn);
    setColors(colors);
    pc_.print(row(r).label);
  }

  void setColors(ColourPair colors) { colour::setColours(pc_, colors); }
  SelectionRow& row(int r) { return rows_[static_cast<std::size_t>(r - 1)]; }
  int markLength(int r) { return static_cast<int>(row(r).mark.size()); }

  common::CommonModule& common_;
  platform::Pc& pc_;
  std::span<SelectionRow> rows_;
  int rowCount_;
  int currentRow_ = 1;
  int markPosition_ = 1;  // the character of the current row's mark under the cursor
  int previousRow_ = 1;
};

// One page for the items first..last: shown, run, and its marks stored.
void selectionPage(common::CommonModule& common, common::OneBasedSpan<std::string> graphItemChosen,
                   common::OneBasedSpan<const std::string> graphTitle,
                   common::OneBasedSpan<const std::string> itemLabel, int first, int last) {
  std::vector<SelectionRow> rows;
  for (int k = first; k <= last; ++k) {
    rows.push_back({std::string(graphItemTitle(k, graphTitle, itemLabel)), graphItemChosen[k]});
  }
  runSelectionPage(common, rows);
  for (int k = first; k <= last; ++k) {
    const std::string& mark = rows[static_cast<std::size_t>(k - first)].mark;
    graphItemChosen[k] = mark == "Y" ? "Y" : "N";
  }
}

}  // namespace

void runSelectionPage(common::CommonModule& common, std::span<SelectionRow> rows) {
  if (rows.empty()) return;
  SelectionPage(common, rows).run();
}

void runGraphItemSelection(common::CommonModule& common,
                           common::OneBasedSpan<std::string> graphItemChosen,
                           common::OneBasedSpan<const std::string> graphTitle,
                           common::OneBasedSpan<const std::string> itemLabel) {
  selectionPage(common, graphItemChosen, graphTitle, itemLabel, kFirstGraphItem, kFirstPageRows);
  selectionPage(common, graphItemChosen, graphTitle, itemLabel, kFirstPageRows + 1, kLastItem);
}

}  // namespace analysis
