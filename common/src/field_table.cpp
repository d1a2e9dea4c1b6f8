// The table of input fields: the fields drawn, then typed into one at a
// time until the table is accepted or left.
#include "common/field_table.hpp"

#include <algorithm>
#include <string>

#include "common/comma_hint.hpp"
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"

namespace common {
namespace {

using colour::ColourPair;
constexpr ColourPair kNormal{colour::kWhite, colour::kBlack};
constexpr ColourPair kActiveField{colour::kRed, colour::kBrown};
constexpr ColourPair kKeyHelp{colour::kGreen, colour::kBlack};
constexpr std::size_t kRowBlanks = 79;  // never column 80: nothing scrolls
constexpr std::size_t kScreenColumns = 80;

constexpr std::string_view kKeys =
    "Enter: next   Up: back   F10: done   Esc: leave, nothing is written";
constexpr std::string_view kNotANumber =
    "Not a number: at most two decimals, and a minus sign only in front";
constexpr std::string_view kNeedsAValue = "This field needs a value";

// Where the editing of one field leads.
enum class Move { Next, Down, Back, Done, Leave };

bool allBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

void blankRow(platform::Pc& pc, int row) {
  pc.locate(row, 1);
  pc.print(std::string(kRowBlanks, ' '));
}

class TableEditor {
 public:
  TableEditor(CommonModule& common, std::span<TableField> fields, const FieldCheck& check)
      : common_(common), pc_(common.pc), fields_(fields), check_(check) {}

  TableEnd run(std::size_t first) {
    for (const TableField& field : fields_) drawTableField(common_, field);
    pc_.locate(kFieldTableKeysRow, 1);
    colour::setColours(pc_, kKeyHelp);
    pc_.print(kKeys);
    colour::setColours(pc_, kNormal);

    std::size_t index = std::min(first, fields_.size() - 1);
    for (;;) {
      switch (edit(fields_[index], index)) {
        case Move::Leave:
          clearHelpRows();
          return TableEnd::Left;
        case Move::Done:
          clearHelpRows();
          return TableEnd::Accepted;
        case Move::Back:
          index = index == 0 ? 0 : index - 1;
          break;
        case Move::Down:
          index = index + 1 == fields_.size() ? 0 : index + 1;
          break;
        case Move::Next:
          if (index + 1 == fields_.size()) {
            clearHelpRows();
            return TableEnd::Accepted;
          }
          ++index;
          break;
      }
    }
  }

 private:
  // Types into one field until what is typed is accepted or the table is
  // left; a refused value is named on row 24 and the field asked again.
  Move edit(TableField& field, std::size_t index) {
    for (;;) {
      showActive(field);
      std::string typed;
      int numberError = 0;
      common_.lastTrappedKey = TrappedKey::None;
      common_.verticalStep = 0;
      const CommaHintOn commaHint(common_, field.number ? kFieldTableMessageRow : 0, kActiveField);
      common_.inputField(typed, field.width, 0, field.number ? 1 : 0, numberError, "",
                         field.upperCase);
      const TrappedKey trapped = common_.lastTrappedKey;
      // The field's colours end with its echo: the message row and the
      // rows below are written in the normal ones.
      colour::setColours(pc_, kNormal);
      clearWrappedEcho(field, typed);
      common_.lastTrappedKey = TrappedKey::None;
      common_.verticalStep = 0;
      common_.horizontalStep = 0;
      if (key::isKey(typed, key::kEscape)) {
        drawTableField(common_, field);
        return Move::Leave;
      }
      const std::optional<Move> move = moveOf(trapped);
      if (!move) continue;  // a key that means nothing here: the field again
      if (!typed.empty() && !take(field, index, typed, numberError)) continue;
      blankRow(pc_, kFieldTableMessageRow);
      drawTableField(common_, field);
      return *move;
    }
  }

  // A text longer than the rest of its row was echoed on into the rows
  // below (the field does not stop at its width, so that a value too long
  // is refused rather than cut): those rows are blanked and the table drawn
  // again.
  void clearWrappedEcho(const TableField& field, const std::string& typed) {
    const std::size_t end = static_cast<std::size_t>(field.valueColumn) + typed.size();
    if (end <= kScreenColumns + 1) return;
    const int rows = static_cast<int>((end - 2) / kScreenColumns);
    for (int row = field.row + 1; row <= field.row + rows && row < kFieldTableNowRow; ++row) {
      blankRow(pc_, row);
    }
    for (const TableField& each : fields_) drawTableField(common_, each);
  }

  static std::optional<Move> moveOf(TrappedKey trapped) {
    switch (trapped) {
      case TrappedKey::None:
        return Move::Next;
      case TrappedKey::Up:
        return Move::Back;
      case TrappedKey::Down:
        return Move::Down;
      case TrappedKey::F10:
        return Move::Done;
      default:
        return std::nullopt;
    }
  }

  // The typed value checked and kept; false (with the message shown) when
  // it is refused.
  bool take(TableField& field, std::size_t index, std::string& typed, int numberError) {
    if (field.number && numberError != 0) return refuse(kNotANumber);
    if (allBlank(typed)) {
      if (!field.mayBeBlank) return refuse(kNeedsAValue);
      field.value.clear();
      return true;
    }
    if (check_) {
      if (const std::optional<std::string> problem = check_(index, typed)) return refuse(*problem);
    }
    field.value = typed;
    return true;
  }

  bool refuse(std::string_view message) {
    pc_.beep();
    common_.showStatus(message.substr(0, kRowBlanks));
    return false;
  }

  void showActive(const TableField& field) {
    colour::setColours(pc_, kNormal);
    blankRow(pc_, kFieldTableNowRow);
    pc_.locate(kFieldTableNowRow, 1);
    std::string now = "Now: " + (field.value.empty() ? std::string("(empty)") : field.value) +
                      "   Enter keeps it" +
                      (field.mayBeBlank ? ", a blank and Enter empties it" : "");
    now.resize(std::min(now.size(), kRowBlanks));
    pc_.print(now);
    colour::setColours(pc_, kActiveField);
    pc_.locate(field.row, field.valueColumn);
    pc_.print(std::string(static_cast<std::size_t>(field.width), ' '));
    pc_.locate(field.row, field.valueColumn);
  }

  void clearHelpRows() {
    colour::setColours(pc_, kNormal);
    for (int row = kFieldTableNowRow; row <= kFieldTableMessageRow; ++row) blankRow(pc_, row);
  }

  CommonModule& common_;
  platform::Pc& pc_;
  std::span<TableField> fields_;
  const FieldCheck& check_;
};

}  // namespace

void drawTableField(CommonModule& common, const TableField& field) {
  platform::Pc& pc = common.pc;
  colour::setColours(pc, kNormal);
  pc.locate(field.row, field.labelColumn);
  pc.print(field.label);
  pc.locate(field.row, field.valueColumn);
  std::string shown = field.value;
  shown.resize(static_cast<std::size_t>(std::max(field.width, 0)), ' ');
  pc.print(shown);
}

TableEnd editFieldTable(CommonModule& common, std::span<TableField> fields, const FieldCheck& check,
                        std::size_t first) {
  if (fields.empty()) return TableEnd::Accepted;
  return TableEditor(common, fields, check).run(first);
}

}  // namespace common
