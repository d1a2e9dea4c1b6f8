// listPicker: a numbered list in a window of up to 15 rows, with a
// highlight moved by Up and Down, paging by PgUp and PgDn, and a number
// field for typing the entry's number.
#include <string>

#include "common/common_module.hpp"
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"

namespace common {
namespace {

constexpr int kWindowTop = 8;
constexpr int kMaxWindowRows = 15;
constexpr int kWindowLeft = 2;
constexpr int kWindowRight = 39;
constexpr int kTextColumn = 7;
constexpr int kFieldRow = 5;
constexpr int kFieldColumn = 30;
constexpr int kFieldWidth = 4;
constexpr int kEchoRow = 6;
constexpr int kEchoColumn = 30;

using colour::ColourPair;
constexpr ColourPair kNormal{colour::kWhite, colour::kBlack};
constexpr ColourPair kBody{colour::kRed, colour::kCyan};
constexpr ColourPair kHighlight{colour::kCyan, colour::kRed};

const std::string kAbortEntry = "A";
constexpr bool kUpperCase = true;

// The window of one call.
class PickerWindow {
 public:
  PickerWindow(CommonModule& m, OneBasedSpan<const std::string> names, int count, double& selection)
      : m_(m),
        pc_(m.pc),
        names_(names),
        count_(count < 0 ? 0 : count),
        height_(count_ < kMaxWindowRows ? count_ : kMaxWindowRows),
        first_(static_cast<int>(selection)),
        selection_(selection) {}

  // The first draw: a pending PgUp or PgDn (or arrow) has moved the view
  // once already; this draw shows the view where it is.
  void startDraw() {
    direction_ = 0;
    drawPage();
  }

  // Acts on the trapped key in lastTrappedKey or on verticalStep.
  void pageHandling() {
    color(kNormal);
    if (m_.lastTrappedKey == TrappedKey::PgUp || m_.lastTrappedKey == TrappedKey::PgDn) {
      direction_ = m_.lastTrappedKey == TrappedKey::PgUp ? -1 : +1;
      m_.lastTrappedKey = TrappedKey::None;
      drawPage();
    } else if (m_.lastTrappedKey == TrappedKey::F10) {
      return;
    } else if (m_.verticalStep != 0) {
      m_.lastTrappedKey = TrappedKey::None;
      moveHighlight();
      m_.verticalStep = 0;
    }
    color(kNormal);
    pc_.viewPrintOff();
  }

  void drawPage() {
    position_ = 0;
    m_.verticalStep = 0;
    color(kBody);
    first_ += direction_ * height_;
    if (first_ + height_ > count_) first_ = count_ - height_ + 1;
    if (first_ < 1) first_ = 1;
    // Printing stays within the window and the row below it, so the screen
    // never scrolls.
    pc_.viewPrint(kWindowTop, kWindowTop + height_);
    for (int i = 0; i < height_; ++i) {
      blankRow(i);
      if (first_ + i <= count_) printEntry(i, first_ + i);
    }
    moveHighlight();
    color(kNormal);
    pc_.viewPrintOff();
  }

 private:
  void color(ColourPair colours) { colour::setColours(pc_, colours); }

  void moveHighlight() {
    if (height_ == 0) {
      // An empty list has nothing to highlight.
      selection_ = 0;
      return;
    }
    color(kBody);
    blankRow(position_);
    if (first_ + position_ <= count_) printEntry(position_, first_ + position_);
    position_ += m_.verticalStep;
    if (position_ < 0) {
      direction_ = -1;
      drawPage();
      position_ = 0;
    }
    if (position_ >= height_) {
      direction_ = +1;
      drawPage();
      position_ = 0;
    }
    color(kHighlight);
    blankRow(position_);
    selection_ = first_ + position_;
    printEntry(position_, first_ + position_);
  }

  void blankRow(int row) {
    pc_.locate(kWindowTop + row, kWindowLeft);
    pc_.print(std::string(kWindowRight - kWindowLeft + 1, ' '));
  }

  // The number at column 2 (its digits from column 3), the text from
  // column 7. A number of four or more digits reaches past column 6: the
  // text then follows it after its trailing blank on the same row.
  void printEntry(int row, int entry) {
    pc_.locate(kWindowTop + row, kWindowLeft);
    pc_.print(platform::numberText(static_cast<double>(entry)));
    if (pc_.cursorColumn() <= kTextColumn) pc_.tab(kTextColumn);
    const bool named = entry >= 1 && static_cast<std::size_t>(entry) <= names_.size();
    pc_.printLine(named ? std::string_view(names_[entry]) : std::string_view{});
  }

  CommonModule& m_;
  platform::Pc& pc_;
  OneBasedSpan<const std::string> names_;
  const int count_;
  const int height_;
  int first_;
  int position_ = 0;
  int direction_ = 0;
  double& selection_;
};

}  // namespace

void CommonModule::listPicker(OneBasedSpan<const std::string> names, const int& count,
                              double& selection, std::string& typed) {
  pc.onErrorOff();
  PickerWindow window(*this, names, count, selection);
  window.pageHandling();
  window.startDraw();

  for (;;) {
    typed.clear();
    pc.locate(kFieldRow, kFieldColumn);
    pc.print(std::string(kFieldWidth, ' '));
    pc.locate(kFieldRow, kFieldColumn + 1);
    if (lastTrappedKey == TrappedKey::F10) return;
    inputField(typed, fieldMaxLength, fieldStopWhenFull, fieldNumberMode, fieldNumberError,
               kAbortEntry, kUpperCase);
    colour::setColours(pc, kNormal);
    if (lastTrappedKey == TrappedKey::F10 || lastTrappedKey == TrappedKey::F7) return;
    if (lastTrappedKey != TrappedKey::None) {
      window.pageHandling();
      // A move changes the entry number by at most a page, so it loses at
      // most one digit, which the new number's trailing blank covers.
      pc.locate(kEchoRow, kEchoColumn);
      pc.printLine(platform::numberText(selection));
      lastTrappedKey = TrappedKey::None;
      continue;
    }
    if (typed == kAbortEntry || key::isKey(typed, key::kEscape)) {
      selection = 0;
      return;
    }
    const double value = platform::leadingNumber(typed);
    if (value > count) {
      selection = 0;
    } else if (value != 0) {
      selection = value;
    }
    return;
  }
}

}  // namespace common
