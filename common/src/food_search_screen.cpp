// The search screen: part of a name typed on row 5, the foods of all files
// that match it listed below and updated with every key, one taken with
// the highlight and Enter or by its number.
#include <algorithm>
#include <string>
#include <vector>

#include "common/food_picking.hpp"
#include "common/key_codes.hpp"
#include "common/list_choice.hpp"
#include "common/text_colours.hpp"
#include "formats/food_file.hpp"
#include "nutrition/food_search.hpp"
#include "platform/number_form.hpp"

namespace common {
namespace {

namespace food = formats::food;
using colour::ColourPair;

constexpr int kHeadingRow = 3;
constexpr int kFieldRow = 5;
constexpr int kFieldColumn = 19;
constexpr std::size_t kMaxTyped = 60;
constexpr int kCountRow = 6;
constexpr int kListTop = 8;
constexpr int kListRows = 15;
constexpr int kListLeft = 2;
constexpr int kListRight = 79;
constexpr int kNameColumn = 7;
constexpr std::size_t kNameWidth = 64;
constexpr int kFileColumn = 73;
constexpr int kNumberLength = 5;
constexpr int kLineWidth = 79;

constexpr ColourPair kNormal{colour::kWhite, colour::kBlack};
constexpr ColourPair kBody{colour::kRed, colour::kCyan};
constexpr ColourPair kHighlight{colour::kCyan, colour::kRed};

constexpr std::string_view kHint = "Arrows move, Enter takes, Tab: its number, ESC leaves";

class SearchScreen {
 public:
  SearchScreen(CommonModule& module, const nutrition::FoodCatalogue& catalogue, std::string& typed)
      : m_(module), pc_(module.pc), catalogue_(catalogue), search_(catalogue), typed_(typed) {}

  std::optional<nutrition::FoodPlace> run(std::string_view heading) {
    trapOn(pc_, KeyTrap::Up);
    trapOn(pc_, KeyTrap::Down);
    trapOn(pc_, KeyTrap::PgUp);
    trapOn(pc_, KeyTrap::PgDn);
    drawFrame(heading);
    refresh();
    for (;;) {
      const std::string key = pc_.inkey();
      actOnTrappedKeys();
      if (key.empty()) continue;
      if (key::isKey(key, key::kCtrlC)) pc_.end();
      if (key::isKey(key, key::kEscape)) return std::nullopt;
      if (key::isKey(key, key::kEnter)) {
        if (!hits().empty()) return hits()[selected_].place;
        continue;
      }
      if (key::isKey(key, key::kTab)) {
        if (const auto chosen = typedNumber()) return chosen;
        continue;
      }
      if (key::isKey(key, key::kBackspace)) {
        if (!typed_.empty()) typed_.pop_back();
        refresh();
        continue;
      }
      const auto code = static_cast<unsigned char>(key[0]);
      if (code < key::kFirstPrintable || code == kDelete || typed_.size() >= kMaxTyped) continue;
      typed_ += key;
      refresh();
    }
  }

 private:
  static constexpr unsigned char kDelete = 0x7F;

  const std::vector<nutrition::SearchHit>& hits() const { return *hits_; }

  void color(ColourPair colours) { colour::setColours(pc_, colours); }

  void drawFrame(std::string_view heading) {
    startSelectionScreen(pc_);
    pc_.locate(kHeadingRow, 1);
    pc_.print(heading.substr(0, kLineWidth));
    pc_.locate(kFieldRow, 1);
    pc_.print("Part of the name:");
    m_.showStatus(kHint);
  }

  // The matches of what is typed now, from the first.
  void refresh() {
    hits_ = &search_.find(typed_);
    selected_ = 0;
    pc_.locate(kCountRow, 1);
    pc_.print(std::string(kLineWidth, ' '));
    pc_.locate(kCountRow, kFieldColumn);
    if (hits().empty()) {
      pc_.print("No food has that in its name");
    } else {
      pc_.print(std::to_string(hits().size()) + (hits().size() == 1 ? " food" : " foods"));
    }
    drawList();
  }

  void drawList() {
    const std::size_t top = selected_ - selected_ % kListRows;
    for (int row = 0; row < kListRows; ++row) {
      const std::size_t hit = top + static_cast<std::size_t>(row);
      drawRow(row, hit, hit == selected_ ? kHighlight : kBody);
    }
    showField();
  }

  void drawRow(int row, std::size_t hit, ColourPair colours) {
    pc_.locate(kListTop + row, kListLeft);
    if (hit >= hits().size()) {
      color(kNormal);
      pc_.print(std::string(kListRight - kListLeft + 1, ' '));
      return;
    }
    color(colours);
    const nutrition::Food& found = *catalogue_.food(hits()[hit].place);
    std::string line = platform::numberText(static_cast<double>(hit + 1));
    line.resize(kNameColumn - kListLeft, ' ');
    line += found.name.substr(0, kNameWidth);
    line.resize(kFileColumn - kListLeft, ' ');
    line += food::fileName(hits()[hit].place.file).substr(0, kNumberLength + 1);
    line.resize(kListRight - kListLeft + 1, ' ');
    pc_.print(line);
    color(kNormal);
  }

  // The cursor stands after the text typed.
  void showField() {
    color(kNormal);
    pc_.locate(kFieldRow, kFieldColumn);
    pc_.print(typed_);
    pc_.print(std::string(kMaxTyped + 1 - typed_.size(), ' '));
    pc_.locate(kFieldRow, kFieldColumn + static_cast<int>(typed_.size()));
  }

  // Up and Down move the highlight, PgUp and PgDn by a page; the others
  // (F2 has switched the arrow pad already) change nothing here.
  void actOnTrappedKeys() {
    long step = m_.verticalStep;
    if (m_.lastTrappedKey == TrappedKey::PgUp) step = -kListRows;
    if (m_.lastTrappedKey == TrappedKey::PgDn) step = kListRows;
    m_.verticalStep = 0;
    m_.horizontalStep = 0;
    m_.lastTrappedKey = TrappedKey::None;
    if (step == 0 || hits().empty()) return;
    const long last = static_cast<long>(hits().size()) - 1;
    const long moved = std::clamp(static_cast<long>(selected_) + step, 0L, last);
    selected_ = static_cast<std::size_t>(moved);
    drawList();
  }

  // Tab: the number of a match typed on row 6; the match, or nothing (the
  // typing goes on) for ESC or a number that is not in the list.
  std::optional<nutrition::FoodPlace> typedNumber() {
    if (hits().empty()) return std::nullopt;
    pc_.locate(kCountRow, 1);
    pc_.print(std::string(kLineWidth, ' '));
    pc_.locate(kCountRow, 1);
    pc_.print("Number of the food:");
    pc_.locate(kCountRow, kFieldColumn + 2);
    std::string entry;
    int numberError = 0;
    m_.lastTrappedKey = TrappedKey::None;
    m_.inputField(entry, kNumberLength, 1, 0, numberError, "", true);
    m_.lastTrappedKey = TrappedKey::None;
    const double number = platform::leadingNumber(entry);
    const bool listed = number >= 1 && number <= static_cast<double>(hits().size()) &&
                        number == static_cast<double>(static_cast<long>(number));
    if (listed) return hits()[static_cast<std::size_t>(number) - 1].place;
    if (!key::isKey(entry, key::kEscape)) m_.showStatus("No food of the list has that number");
    const std::size_t keep = selected_;
    refresh();
    selected_ = std::min(keep, hits().size() - 1);
    drawList();
    return std::nullopt;
  }

  CommonModule& m_;
  platform::Pc& pc_;
  const nutrition::FoodCatalogue& catalogue_;
  nutrition::FoodSearch search_;
  std::string& typed_;
  const std::vector<nutrition::SearchHit>* hits_ = nullptr;
  std::size_t selected_ = 0;
};

}  // namespace

std::optional<nutrition::FoodPlace> findFoodByName(CommonModule& module,
                                                   const nutrition::FoodCatalogue& catalogue,
                                                   std::string_view heading, std::string& typed) {
  SearchScreen screen(module, catalogue, typed);
  return screen.run(heading);
}

}  // namespace common
