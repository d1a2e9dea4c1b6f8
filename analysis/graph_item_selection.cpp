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
      : common_(common), pc_(common.pc), rows_(rows), n_(static_cast<int>(rows.size())) {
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
    for (int r = n_; r >= 1; --r) {
      pc_.locate(r, kLabelColumn);
      pc_.print(row(r).label);
      pc_.locate(r, kMarkBarColumn);
      pc_.print("|");
      pc_.print(row(r).mark);
      pc_.print("|");
    }
    r_ = n_;
    p_ = 1;
    previousRow_ = r_;
    showLabel(r_, kCurrent);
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
    if (c == common::key::kEnter) horizontal = markLength(r_) + 1;

    showMarkCharacter(kCurrent);
    setColors(kNormal);
    common_.verticalStep = 0;
    common_.horizontalStep = 0;

    if (c >= kFirstMarkCharacter && c <= kLastMarkCharacter) {
      if (p_ > markLength(r_)) p_ = markLength(r_);
      row(r_).mark[static_cast<std::size_t>(p_ - 1)] = static_cast<char>(c);
      ++horizontal;
    }
    showMarkCharacter(kNormal);

    const int lengthBefore = markLength(r_);
    r_ += vertical;
    p_ += horizontal;
    if (p_ < 1) {
      --r_;
      p_ = 1;
    }
    if (p_ > lengthBefore) {
      ++r_;
      p_ = 1;
    }
    if (r_ > n_) r_ = 1;
    if (r_ < 1) r_ = n_;

    showMarkCharacter(kCurrent);
    setColors(kNormal);
    if (r_ != previousRow_) {
      showLabel(previousRow_, kNormal);
      previousRow_ = r_;
      showLabel(r_, kCurrent);
      setColors(kNormal);
    }
    return true;
  }

  // The character at position p of the current row's mark, in `colors`;
  // the text cursor stays on it.
  void showMarkCharacter(ColourPair colors) {
    const int column = kMarkBarColumn + p_;
    pc_.locate(r_, column);
    setColors(colors);
    const std::string& mark = row(r_).mark;
    const auto at = static_cast<std::size_t>(p_ - 1);
    pc_.print(at < mark.size() ? mark.substr(at, 1) : std::string(" "));
    pc_.locate(r_, column);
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
  int n_;
  int r_ = 1;  // the current row
  int p_ = 1;  // the current character of its mark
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
