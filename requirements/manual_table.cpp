#include "requirements/manual_table.hpp"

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

constexpr int kItems = person_data::kItemCount;
constexpr int kItemsPerPage = 12;
constexpr int kPages = kItems / kItemsPerPage;
constexpr int kHeadingRow = 3;
constexpr int kPageColumn = 68;
constexpr int kNoteRow = 4;
constexpr int kColumnHeadingRow = 5;
constexpr int kFirstItemRow = 6;
constexpr int kRdaColumn = 40;
constexpr int kFieldColumn = 50;
constexpr int kFieldWidth = 7;
constexpr int kFieldLength = 8;  // "32767.25"
constexpr int kUnitsRow = 18;
constexpr int kKeysHintRow = 19;
constexpr int kFieldHintRow = 20;

std::string numberForm(std::int16_t value) {
  return platform::numberText(static_cast<float>(value));
}

std::string unitsNote(const formats::config::InstallationSettings& units) {
  return std::string("Weights in ") +
         (units.weight == formats::config::WeightUnit::Pounds ? "pounds" : "kilograms") +
         ", cholesterol in milligrams, VIT. A and D in IU";
}

int wrapped(int item) {
  return (item - 1 + kItems) % kItems + 1;
}

}  // namespace

ManualTable::ManualTable(common::CommonModule& common,
                         const formats::config::InstallationSettings& units, std::string heading,
                         const person_data::FieldRecord& start, const person_data::FieldRecord& rda)
    : common_(common),
      pc_(common.pc),
      units_(units),
      heading_(std::move(heading)),
      values_(start),
      rda_(rda) {}

std::optional<person_data::FieldRecord> ManualTable::run(std::string_view note) {
  note_ = note;
  drawPage();
  for (;;) {
    drawFieldHint(item_);
    const FieldEntry entry = enterField(common_, specOf(item_));
    if (entry.exit == FieldExit::Escape) {
      return std::nullopt;
    }
    const bool typed = !entry.typed.empty() || entry.numberError;
    if (typed && !take(item_, entry)) {
      continue;
    }
    drawValue(item_);

    const int shownPage = page();
    switch (entry.exit) {
      case FieldExit::Enter:
      case FieldExit::Down:
        item_ = wrapped(item_ + 1);
        break;
      case FieldExit::Up:
        item_ = wrapped(item_ - 1);
        break;
      case FieldExit::PageDown:
        item_ = wrapped(item_ + kItemsPerPage);
        break;
      case FieldExit::PageUp:
        item_ = wrapped(item_ - kItemsPerPage);
        break;
      case FieldExit::Copy:
        values_.field[static_cast<std::size_t>(item_)] =
            rda_.field[static_cast<std::size_t>(item_)];
        drawValue(item_);
        break;
      case FieldExit::PadChanged:
        common_.showKeyboardHints(kSectionHintRows);
        break;
      case FieldExit::Done:
        return values_;
      default:
        break;
    }
    if (page() != shownPage) {
      drawPage();
    }
  }
}

int ManualTable::page() const {
  return (item_ - 1) / kItemsPerPage + 1;
}

void ManualTable::drawPage() {
  pc_.color(colour::kWhite, colour::kBlack);
  pc_.cls();
  showTitle(common_);
  pc_.locate(kHeadingRow, 1);
  pc_.print(heading_);
  pc_.locate(kHeadingRow, kPageColumn);
  pc_.print("Page " + std::to_string(page()) + " of " + std::to_string(kPages));
  pc_.locate(kNoteRow, 1);
  pc_.print(note_);
  pc_.locate(kColumnHeadingRow, 1);
  pc_.print("ITEM");
  pc_.locate(kColumnHeadingRow, kRdaColumn);
  pc_.print("RDA");
  pc_.locate(kColumnHeadingRow, kFieldColumn);
  pc_.print("Manual");

  const int first = (page() - 1) * kItemsPerPage + 1;
  for (int item = first; item < first + kItemsPerPage; ++item) {
    const int row = kFirstItemRow + item - first;
    pc_.locate(row, 1);
    pc_.print(common::kItemLabels[static_cast<std::size_t>(item - 1)]);
    pc_.locate(row, kRdaColumn);
    pc_.print(numberForm(rda_.field[static_cast<std::size_t>(item)]));
    drawValue(item);
  }

  pc_.locate(kUnitsRow, 1);
  pc_.print(unitsNote(units_));
  pc_.locate(kKeysHintRow, 1);
  pc_.print("Up, Down, PgUp, PgDn move; F7 takes the RDA value; F10 writes; ESC leaves");
  common_.showKeyboardHints(kSectionHintRows);
}

void ManualTable::drawValue(int item) {
  colour::setColours(pc_, {colour::kWhite, colour::kBlack});
  const FieldSpec spec = specOf(item);
  pc_.locate(spec.row, spec.column);
  pc_.print(std::string(static_cast<std::size_t>(spec.width), ' '));
  pc_.locate(spec.row, spec.column);
  pc_.print(numberForm(values_.field[static_cast<std::size_t>(item)]));
}

void ManualTable::drawFieldHint(int item) {
  blankRow(pc_, kFieldHintRow);
  const std::string value = numberForm(values_.field[static_cast<std::size_t>(item)]);
  pc_.print("Enter keeps" + value + "or type another value");
}

FieldSpec ManualTable::specOf(int item) const {
  FieldSpec spec;
  spec.row = kFirstItemRow + (item - 1) % kItemsPerPage;
  spec.column = kFieldColumn;
  spec.width = kFieldWidth;
  spec.maxLength = kFieldLength;
  spec.numbers = true;
  return spec;
}

bool ManualTable::take(int item, const FieldEntry& entry) {
  const auto value = requirementOfTyped(entry.typed, entry.numberError);
  if (!value.value) {
    showRefusal(common_, value.refusal);
    return false;
  }
  values_.field[static_cast<std::size_t>(item)] = *value.value;
  clearStatus(common_);
  return true;
}

}  // namespace requirements
