#include "requirements/field_entry.hpp"

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"

namespace requirements {
namespace {
namespace colour = common::colour;
using common::TrappedKey;

// The field being typed stands out as the date editor's active field does.
constexpr colour::ColourPair kActiveField{colour::kRed, colour::kBrown};
constexpr colour::ColourPair kNormal{colour::kWhite, colour::kBlack};

FieldExit exitOfTrappedKey(TrappedKey key) {
  switch (key) {
    case TrappedKey::Up:
      return FieldExit::Up;
    case TrappedKey::Down:
      return FieldExit::Down;
    case TrappedKey::PgUp:
      return FieldExit::PageUp;
    case TrappedKey::PgDn:
      return FieldExit::PageDown;
    case TrappedKey::F10:
      return FieldExit::Done;
    case TrappedKey::F7:
      return FieldExit::Copy;
    case TrappedKey::F2:
      return FieldExit::PadChanged;
    case TrappedKey::Left:
    case TrappedKey::Right:
    case TrappedKey::None:
      break;
  }
  return FieldExit::Stay;
}

}  // namespace

FieldEntry enterField(common::CommonModule& common, const FieldSpec& field) {
  platform::Pc& pc = common.pc;
  colour::setColours(pc, kActiveField);
  pc.locate(field.row, field.column);
  pc.print(std::string(static_cast<std::size_t>(field.width), ' '));
  pc.locate(field.row, field.column);

  common.lastTrappedKey = TrappedKey::None;
  common.verticalStep = 0;
  common.horizontalStep = 0;
  FieldEntry entry;
  int numberError = 0;
  // A letter field ends on its one letter and the key after it; a number
  // field takes the number check when it is full.
  const int stopWhenFull = field.numbers ? 0 : 1;
  const int numberMode = field.numbers ? 1 : 0;
  common.inputField(entry.typed, field.maxLength, stopWhenFull, numberMode, numberError, "", true);
  colour::setColours(pc, kNormal);
  entry.numberError = numberError != 0;

  if (common.lastTrappedKey != TrappedKey::None) {
    entry.exit = exitOfTrappedKey(common.lastTrappedKey);
  } else if (common::key::isKey(entry.typed, common::key::kEscape)) {
    entry.typed.clear();
    entry.exit = FieldExit::Escape;
  }
  common.lastTrappedKey = TrappedKey::None;
  common.verticalStep = 0;
  common.horizontalStep = 0;
  common.selectionComplete = false;
  return entry;
}

}  // namespace requirements
