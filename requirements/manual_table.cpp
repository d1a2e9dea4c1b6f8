#include "requirements/manual_table.hpp"

#include <array>
#include <string>

#include "common/item_labels.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"
#include "requirements/screen_parts.hpp"
#include "requirements/typed_inputs.hpp"

namespace requirements {
namespace {

namespace colour = common::colour;
namespace person_data = formats::person_data;

constexpr int kItemsPerColumn = 12;
constexpr int kHeadingRow = 3;
constexpr int kNoteRow = 4;
constexpr int kColumnHeadingRow = 5;
constexpr int kFirstItemRow = 6;
constexpr int kUnitsRow = 18;

// Each column: the label and the RDA value, then the field.
struct TableColumn {
  int labelColumn;
  int rdaHeadingColumn;
  int fieldColumn;
};
constexpr std::array<TableColumn, 2> kColumns{{{1, 30, 34}, {41, 70, 74}}};
constexpr std::size_t kLabelWidth = 27;
constexpr std::string_view kRdaField = "#####";
constexpr int kFieldWidth = 6;  // "-32768"

// The label as the reports show it, with the RDA value after it.
std::string labelWithRda(int item, std::int16_t rda) {
  std::string label(common::kItemLabels[static_cast<std::size_t>(item - 1)]);
  label.resize(kLabelWidth, ' ');
  return label + platform::usingText(kRdaField, rda);
}

std::string unitsNote(const formats::config::InstallationSettings& units) {
  return std::string("Weights in ") +
         (units.weight == formats::config::WeightUnit::Pounds ? "pounds" : "kilograms") +
         ", cholesterol in milligrams, VIT. A and D in IU";
}

// A value typed into the table, kept as the record will hold it.
std::optional<std::string> checkValue(std::size_t, std::string& typed) {
  const auto value = requirementOfTyped(typed, false);
  if (!value.value) {
    return value.refusal;
  }
  typed = std::to_string(*value.value);
  return std::nullopt;
}

}  // namespace

ManualTable::ManualTable(common::CommonModule& common,
                         const formats::config::InstallationSettings& units, std::string heading,
                         const person_data::FieldRecord& start, const person_data::FieldRecord& rda)
    : common_(common), pc_(common.pc), units_(units), heading_(std::move(heading)) {
  for (int item = 1; item <= person_data::kItemCount; ++item) {
    const TableColumn& column = kColumns[static_cast<std::size_t>((item - 1) / kItemsPerColumn)];
    const auto k = static_cast<std::size_t>(item);
    fields_.push_back({.label = labelWithRda(item, rda.field[k]),
                       .row = kFirstItemRow + (item - 1) % kItemsPerColumn,
                       .labelColumn = column.labelColumn,
                       .valueColumn = column.fieldColumn,
                       .width = kFieldWidth,
                       .number = true,
                       .value = std::to_string(start.field[k])});
  }
}

std::optional<person_data::FieldRecord> ManualTable::run(std::string_view note) {
  draw(note);
  if (common::editFieldTable(common_, fields_, checkValue) == common::TableEnd::Left) {
    return std::nullopt;
  }
  person_data::FieldRecord values;
  for (int item = 1; item <= person_data::kItemCount; ++item) {
    values.field[static_cast<std::size_t>(item)] =
        static_cast<std::int16_t>(std::stoi(fields_[static_cast<std::size_t>(item - 1)].value));
  }
  return values;
}

void ManualTable::draw(std::string_view note) {
  pc_.color(colour::kWhite, colour::kBlack);
  pc_.cls();
  showTitle(common_);
  pc_.locate(kHeadingRow, 1);
  pc_.print(heading_);
  pc_.locate(kNoteRow, 1);
  pc_.print(note);
  for (const TableColumn& column : kColumns) {
    pc_.locate(kColumnHeadingRow, column.labelColumn);
    pc_.print("ITEM");
    pc_.locate(kColumnHeadingRow, column.rdaHeadingColumn);
    pc_.print("RDA");
    pc_.locate(kColumnHeadingRow, column.fieldColumn);
    pc_.print("Manual");
  }
  pc_.locate(kUnitsRow, 1);
  pc_.print(unitsNote(units_));
}

}  // namespace requirements
