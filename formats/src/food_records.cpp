#include "formats/food_records.hpp"

namespace formats::food {
namespace {

constexpr std::size_t kKind = 0;

constexpr Field kVersion{0, 12};
constexpr std::size_t kRecordCount = 12;
constexpr Field kTitle{14, kTitleWidth};

constexpr std::size_t kNumber = 1;
constexpr Field kName{5, kNameWidth};
constexpr Field kServing{205, kServingWidth};
constexpr std::size_t kGrams = 295;
constexpr std::size_t kServingsMade = 299;
constexpr std::size_t kIngredientCount = 303;
constexpr std::size_t kValues = 305;
constexpr std::size_t kValueWidth = 4;

constexpr std::size_t kFirstSlot = 1;
constexpr std::size_t kSlotWidth = 12;
constexpr std::size_t kSlotFood = 0, kSlotAmount = 4, kSlotUnit = 8;

std::size_t slotOffset(int k) {
  return kFirstSlot + kSlotWidth * static_cast<std::size_t>(k);
}

}  // namespace

char recordKind(RecordView record) {
  return record.empty() ? '\0' : static_cast<char>(record[kKind]);
}

HeaderRecord HeaderRecord::decode(RecordView record) {
  return {textField(record, kVersion), int16Field(record, kRecordCount), textField(record, kTitle)};
}

Bytes HeaderRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kVersion, versionText);
  putInt16Field(bytes, kRecordCount, recordCount);
  putTextField(bytes, kTitle, title);
  return bytes;
}

FoodRecord FoodRecord::decode(RecordView record) {
  FoodRecord decoded;
  decoded.kind = recordKind(record);
  decoded.number = int32Field(record, kNumber);
  decoded.name = textField(record, kName);
  decoded.serving = textField(record, kServing);
  decoded.gramsMilli = int32Field(record, kGrams);
  decoded.servingsMadeMilli = int32Field(record, kServingsMade);
  decoded.ingredientCount = int16Field(record, kIngredientCount);
  for (std::size_t i = 0; i < decoded.valuesMilli.size(); ++i) {
    decoded.valuesMilli[i] = int32Field(record, kValues + kValueWidth * i);
  }
  return decoded;
}

Bytes FoodRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  bytes[kKind] = static_cast<std::uint8_t>(kind);
  putInt32Field(bytes, kNumber, number);
  putTextField(bytes, kName, name);
  putTextField(bytes, kServing, serving);
  putInt32Field(bytes, kGrams, gramsMilli);
  putInt32Field(bytes, kServingsMade, servingsMadeMilli);
  putInt16Field(bytes, kIngredientCount, ingredientCount);
  for (std::size_t i = 0; i < valuesMilli.size(); ++i) {
    putInt32Field(bytes, kValues + kValueWidth * i, valuesMilli[i]);
  }
  return bytes;
}

IngredientRecord IngredientRecord::decode(RecordView record, int used) {
  IngredientRecord decoded;
  for (int k = 0; k < used && k < kIngredientsPerRecord; ++k) {
    const std::size_t at = slotOffset(k);
    auto& slot = decoded.slots[static_cast<std::size_t>(k)];
    slot.foodNumber = int32Field(record, at + kSlotFood);
    slot.amountMilli = int32Field(record, at + kSlotAmount);
    slot.unit = at + kSlotUnit < record.size() ? static_cast<char>(record[at + kSlotUnit]) : '\0';
  }
  return decoded;
}

Bytes IngredientRecord::encode(int used) const {
  Bytes bytes = blankRecord<kRecordLength>();
  bytes[kKind] = static_cast<std::uint8_t>(kIngredientKind);
  for (int k = 0; k < used && k < kIngredientsPerRecord; ++k) {
    const std::size_t at = slotOffset(k);
    const auto& slot = slots[static_cast<std::size_t>(k)];
    putInt32Field(bytes, at + kSlotFood, slot.foodNumber);
    putInt32Field(bytes, at + kSlotAmount, slot.amountMilli);
    bytes[at + kSlotUnit] = static_cast<std::uint8_t>(slot.unit);
  }
  return bytes;
}

}  // namespace formats::food
