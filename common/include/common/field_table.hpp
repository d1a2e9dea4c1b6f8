// A table of input fields: each field has a label and a value at its own
// place on the screen, and the values are changed one field at a time with
// the common input field. The field being typed into is blanked in red on
// brown (the date editor's active field), its value so far is named on row
// 22, the keys on row 23, and a value refused where it is typed is named
// on row 24 and asked for again, so that nothing half entered is kept.
//
//   std::vector<common::TableField> fields{{.label = "Weight", .row = 5, ...}};
//   if (common::editFieldTable(module, fields, check) == common::TableEnd::Accepted) { ... }
//
// Keys: what is typed replaces the value once it is accepted (Enter, Up,
// Down or F10). Enter or Down go on to the next field; Enter on the last
// field, or F10 on any, ends the table; Down on the last field goes round
// to the first, Up goes back one field. Enter with nothing typed keeps the
// value. Escape leaves the table, and the caller writes nothing. Ctrl-C
// ends the program. A comma typed into a number field is left out, and row
// 24 says at once that decimals are written with a point.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/common_module.hpp"

namespace common {

inline constexpr int kFieldTableNowRow = 22;
inline constexpr int kFieldTableKeysRow = 23;
inline constexpr int kFieldTableMessageRow = 24;

struct TableField {
  std::string label{};
  int row = 0;
  int labelColumn = 1;
  int valueColumn = 0;
  int width = 0;            // the characters that may be typed, and the place the value takes
  bool number = false;      // typed in the input field's number mode
  bool upperCase = false;   // a-z typed become A-Z
  bool mayBeBlank = false;  // a blank typed alone empties the value
  std::string value{};      // as shown; replaced by what is typed and accepted
};

// Checks what was typed into fields[index] and may put it into the form
// the value keeps (capitals, a rounded number). Returns the message for row
// 24 when it is refused. Number fields reach the check only when the input
// field's number check has passed.
using FieldCheck = std::function<std::optional<std::string>(std::size_t index, std::string& typed)>;

enum class TableEnd {
  Accepted,  // Enter on the last field, or F10: the values are to be used
  Left,      // Escape: nothing is to be written
};

// Draws every field, then edits them from `first`.
TableEnd editFieldTable(CommonModule& common, std::span<TableField> fields, const FieldCheck& check,
                        std::size_t first = 0);

// Draws one field's label and value in normal colours.
void drawTableField(CommonModule& common, const TableField& field);

}  // namespace common
