// The screen of one food, shared by looking at a food and by the form that
// takes a food in: the heading on row 1, the name from row 3, the serving
// from row 6, its weight on row 8 (and what a recipe makes), and the 21
// values per serving in two columns from row 10, each under the label the
// reports use.
#pragma once

#include <string>
#include <string_view>

#include "formats/food_file.hpp"
#include "platform/pc.hpp"

namespace foods {

// Where a field of the screen stands and how many characters it holds.
struct ScreenField {
  int row = 0;
  int column = 0;
  int width = 0;
  int labelColumn = 0;
};

inline constexpr int kFoodHeadingRow = 1;
inline constexpr int kFoodHelpRow = 22;

ScreenField nameField();
ScreenField servingField();
ScreenField gramsField();
// The value of day-record field 4 .. 24.
ScreenField valueField(int field);

// Prints `text` from the field's start over as many rows as it takes,
// blank-padded to the field's width.
void printInField(platform::Pc& pc, const ScreenField& field, std::string_view text);

// The labels of the fields, each at its label column.
void drawFoodLabels(platform::Pc& pc, std::string_view heading);
// The food's texts and values in their fields.
void drawFoodValues(platform::Pc& pc, const formats::food::Food& food);
// The label of a field in the colours given.
void drawFieldLabel(platform::Pc& pc, int fieldIndex, int foreground, int background);
// "Name", "Serving", "Grams of one serving", or a value's label.
std::string fieldLabel(int fieldIndex);

// The whole screen of a food, labels and values.
void drawFoodScreen(platform::Pc& pc, const formats::food::Food& food, std::string_view heading);

// Fields by index, as the form steps through them: 0 the name, 1 the
// serving, 2 the grams, 3 .. 23 the values of fields 4 .. 24.
inline constexpr int kNameIndex = 0;
inline constexpr int kServingIndex = 1;
inline constexpr int kGramsIndex = 2;
inline constexpr int kFirstValueIndex = 3;
inline constexpr int kFieldCount = 24;
ScreenField fieldAt(int fieldIndex);

}  // namespace foods
