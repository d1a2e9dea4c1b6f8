#include "foods/food_screen.hpp"

#include <algorithm>
#include <string>

#include "common/text_colours.hpp"
#include "foods/food_values.hpp"

namespace foods {
namespace {

namespace colour = common::colour;

constexpr int kScreenColumns = 80;
constexpr int kTextColumn = 10;
constexpr int kNameRow = 3;
constexpr int kServingRow = 6;
constexpr int kGramsRow = 8;
constexpr int kGramsColumn = 22;
constexpr int kRecipeColumn = 35;
constexpr int kNumberWidth = 11;
constexpr int kValuesTop = 10;
constexpr int kLeftValues = 11;  // fields 4 .. 14 in the left column
constexpr int kLeftLabelColumn = 1;
constexpr int kLeftValueColumn = 29;
constexpr int kRightLabelColumn = 41;
constexpr int kRightValueColumn = 69;

constexpr std::string_view kNotKnown = "not known";

}  // namespace

std::string fieldLabel(int fieldIndex) {
  switch (fieldIndex) {
    case kNameIndex:
      return "Name";
    case kServingIndex:
      return "Serving";
    case kGramsIndex:
      return "Grams of one serving";
    default:
      return std::string(valueLabel(fieldIndex - kFirstValueIndex + kFirstValueField));
  }
}

namespace {

std::string servingsText(std::int64_t milli) {
  return milliText(milli) + (milli == formats::kMilliPerUnit ? " serving" : " servings");
}

}  // namespace

ScreenField nameField() {
  return {kNameRow, kTextColumn, static_cast<int>(formats::food::kNameWidth), 1};
}

ScreenField servingField() {
  return {kServingRow, kTextColumn, static_cast<int>(formats::food::kServingWidth), 1};
}

ScreenField gramsField() {
  return {kGramsRow, kGramsColumn, kNumberWidth, 1};
}

ScreenField valueField(int field) {
  const int k = field - kFirstValueField;
  if (k < kLeftValues) return {kValuesTop + k, kLeftValueColumn, kNumberWidth, kLeftLabelColumn};
  return {kValuesTop + k - kLeftValues, kRightValueColumn, kNumberWidth, kRightLabelColumn};
}

ScreenField fieldAt(int fieldIndex) {
  switch (fieldIndex) {
    case kNameIndex:
      return nameField();
    case kServingIndex:
      return servingField();
    case kGramsIndex:
      return gramsField();
    default:
      return valueField(fieldIndex - kFirstValueIndex + kFirstValueField);
  }
}

void printInField(platform::Pc& pc, const ScreenField& field, std::string_view text) {
  std::string padded(text.substr(0, static_cast<std::size_t>(field.width)));
  padded.resize(static_cast<std::size_t>(field.width), ' ');
  // Each row's part is printed on its own, as the field's echo runs on
  // from the last column into the first of the next row.
  int row = field.row;
  int column = field.column;
  std::string_view rest = padded;
  while (!rest.empty()) {
    const int columnsLeft = kScreenColumns - column + 1;
    const auto room = static_cast<std::size_t>(columnsLeft);
    pc.locate(row++, column);
    pc.print(rest.substr(0, room));
    rest.remove_prefix(std::min(room, rest.size()));
    column = 1;
  }
}

void drawFieldLabel(platform::Pc& pc, int fieldIndex, int foreground, int background) {
  const ScreenField field = fieldAt(fieldIndex);
  pc.color(foreground, background);
  pc.locate(field.row, field.labelColumn);
  pc.print(fieldLabel(fieldIndex));
  pc.color(colour::kWhite, colour::kBlack);
}

void drawFoodLabels(platform::Pc& pc, std::string_view heading) {
  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();
  pc.locate(kFoodHeadingRow, 1);
  pc.color(colour::kWhite, colour::kBlue);
  pc.print(heading.substr(0, kScreenColumns - 1));
  pc.color(colour::kWhite, colour::kBlack);
  for (int index = 0; index < kFieldCount; ++index) {
    drawFieldLabel(pc, index, colour::kWhite, colour::kBlack);
  }
}

void drawFoodValues(platform::Pc& pc, const formats::food::Food& food) {
  pc.color(colour::kWhite, colour::kBlack);
  printInField(pc, nameField(), food.name);
  printInField(pc, servingField(), food.serving);
  printInField(pc, gramsField(), food.gramsMilli == 0 ? kNotKnown : milliText(food.gramsMilli));
  pc.locate(kGramsRow, kRecipeColumn);
  if (food.isRecipe) {
    const std::size_t count = food.ingredients.size();
    const std::string text = "Recipe of " + std::to_string(count) +
                             (count == 1 ? " ingredient" : " ingredients") + " for " +
                             servingsText(food.servingsMadeMilli);
    pc.print(text.substr(0, kScreenColumns - kRecipeColumn + 1));
  } else {
    pc.print(std::string(kScreenColumns - kRecipeColumn + 1, ' '));
  }
  for (int field = kFirstValueField; field <= kLastValueField; ++field) {
    printInField(pc, valueField(field), milliText(food.values[field]));
  }
}

void drawFoodScreen(platform::Pc& pc, const formats::food::Food& food, std::string_view heading) {
  drawFoodLabels(pc, heading);
  drawFoodValues(pc, food);
}

}  // namespace foods
