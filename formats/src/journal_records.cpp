#include "journal_records.hpp"

#include <limits>

namespace formats::journal::records {
namespace {

// Header record.
constexpr Field kVersion{0, 12};
constexpr Field kYear{12, 4};
constexpr Field kCount{16, 6};

// Day and entry records.
constexpr std::size_t kDayNumber = 0;
constexpr std::size_t kKind = 2;
constexpr std::size_t kFlag = 3;  // the unit of a food, the source of a day's resting calories
constexpr Field kName{4, kNameWidth};
constexpr std::size_t kFirstNumber = 64;   // amount, minutes, weight; a day's resting calories
constexpr std::size_t kSecondNumber = 68;  // serving weight, MET; a day's calorie needs
constexpr std::size_t kValues = 72;        // values per serving; totals; a day's rest MET
constexpr std::size_t kFoodNumber = 156;   // the food's (or recipe's) number in the food files
constexpr std::size_t kInt32Width = 4;
constexpr std::size_t kInt16Width = 2;

constexpr char kFoodKind = 'F';
constexpr char kRecipeKind = 'R';
constexpr char kActivityKind = 'A';
constexpr char kWeightKind = 'W';
constexpr char kTotalsKind = 'T';

char letterAt(RecordView record, std::size_t offset) {
  return static_cast<char>(record[offset]);
}

std::int64_t numberAt(RecordView record, std::size_t offset) {
  return int32Field(record, offset);
}

// Every amount the entries hold fits 32 bits (journal_entries.hpp); a value
// that does not is refused by the entry checks before it gets here.
void putNumber(RecordBuffer record, std::size_t offset, std::int64_t value) {
  putInt32Field(record, offset, static_cast<std::int32_t>(value));
}

// The loops over fields 4-24 below index NutrientAmounts::milli directly:
// they cannot leave those fields, and the checked operator[] is a call per
// value in the journal's hottest loops.
std::size_t valueOffset(int field) {
  return kValues + kInt32Width * static_cast<std::size_t>(field - kCaloriesEatenField);
}

std::size_t totalsOffset(int field) {
  return kValues + kInt16Width * static_cast<std::size_t>(field - 1);
}

std::string nameAt(RecordView record) {
  return trimRight(textField(record, kName));
}

std::string quotedLetter(char letter) {
  return std::string("\"") + letter + "\"";
}

FoodEntry decodeFood(RecordView record, bool recipe) {
  FoodEntry food;
  food.name = nameAt(record);
  food.recipe = recipe;
  const char unit = letterAt(record, kFlag);
  if (unit != static_cast<char>(AmountUnit::Servings) &&
      unit != static_cast<char>(AmountUnit::Grams)) {
    throw BadRecord{"the unit letter " + quotedLetter(unit) + " is not S or G"};
  }
  food.unit = static_cast<AmountUnit>(unit);
  food.amountMilli = numberAt(record, kFirstNumber);
  food.servingGramsMilli = numberAt(record, kSecondNumber);
  food.foodNumber = int32Field(record, kFoodNumber);
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    food.perServing.milli[static_cast<std::size_t>(field)] = numberAt(record, valueOffset(field));
  }
  return food;
}

ActivityEntry decodeActivity(RecordView record) {
  return {nameAt(record), numberAt(record, kSecondNumber), numberAt(record, kFirstNumber)};
}

TotalsEntry decodeTotals(RecordView record) {
  TotalsEntry totals;
  for (int field = 1; field <= person_data::kItemCount; ++field) {
    totals.field[static_cast<std::size_t>(field)] = int16Field(record, totalsOffset(field));
  }
  return totals;
}

void encodeFood(RecordBuffer bytes, const FoodEntry& food) {
  bytes[kKind] = static_cast<std::uint8_t>(food.recipe ? kRecipeKind : kFoodKind);
  bytes[kFlag] = static_cast<std::uint8_t>(food.unit);
  putTextField(bytes, kName, food.name);
  putNumber(bytes, kFirstNumber, food.amountMilli);
  putNumber(bytes, kSecondNumber, food.servingGramsMilli);
  putInt32Field(bytes, kFoodNumber, food.foodNumber);
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    putNumber(bytes, valueOffset(field), food.perServing.milli[static_cast<std::size_t>(field)]);
  }
}

void encodeActivity(RecordBuffer bytes, const ActivityEntry& activity) {
  bytes[kKind] = static_cast<std::uint8_t>(kActivityKind);
  putTextField(bytes, kName, activity.name);
  putNumber(bytes, kFirstNumber, activity.minutesMilli);
  putNumber(bytes, kSecondNumber, activity.metMilli);
}

void encodeWeight(RecordBuffer bytes, const WeightEntry& weight) {
  bytes[kKind] = static_cast<std::uint8_t>(kWeightKind);
  putNumber(bytes, kFirstNumber, weight.weightMilli);
}

void encodeTotals(RecordBuffer bytes, const TotalsEntry& totals) {
  bytes[kKind] = static_cast<std::uint8_t>(kTotalsKind);
  for (int field = 1; field <= person_data::kItemCount; ++field) {
    putInt16Field(bytes, totalsOffset(field), totals.field[static_cast<std::size_t>(field)]);
  }
}

}  // namespace

HeaderRecord HeaderRecord::decode(RecordView record) {
  return {textField(record, kVersion), textField(record, kYear), textField(record, kCount)};
}

Bytes HeaderRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kVersion, versionText);
  putTextField(bytes, kYear, yearText);
  putTextField(bytes, kCount, countText);
  return bytes;
}

int dayNumberOf(RecordView record) {
  return int16Field(record, kDayNumber);
}

char kindOf(RecordView record) {
  return letterAt(record, kKind);
}

DayHeader decodeDayHeader(RecordView record) {
  DayHeader header;
  const char source = letterAt(record, kFlag);
  switch (source) {
    case static_cast<char>(RestingSource::Rda):
    case static_cast<char>(RestingSource::Manual):
    case static_cast<char>(RestingSource::Weight):
    case static_cast<char>(RestingSource::None):
      header.source = static_cast<RestingSource>(source);
      break;
    default:
      throw BadRecord{"the source letter " + quotedLetter(source) + " is not R, M, W or N"};
  }
  header.restingCalories = int32Field(record, kFirstNumber);
  const std::int32_t needs = int32Field(record, kSecondNumber);
  if (needs < std::numeric_limits<std::int16_t>::min() ||
      needs > std::numeric_limits<std::int16_t>::max()) {
    throw BadRecord{"the calorie needs " + std::to_string(needs) + " do not fit a day record"};
  }
  header.calorieNeeds = static_cast<std::int16_t>(needs);
  header.restMetMilli = numberAt(record, kValues);
  return header;
}

Entry decodeEntry(RecordView record) {
  const char kind = kindOf(record);
  switch (kind) {
    case kFoodKind:
      return decodeFood(record, false);
    case kRecipeKind:
      return decodeFood(record, true);
    case kActivityKind:
      return decodeActivity(record);
    case kWeightKind:
      return WeightEntry{numberAt(record, kFirstNumber)};
    case kTotalsKind:
      return decodeTotals(record);
    default:
      throw BadRecord{"the kind letter " + quotedLetter(kind) + " is not D, F, R, A, W or T"};
  }
}

Bytes encodeDayHeader(int number, const DayHeader& header) {
  Bytes bytes = blankRecord<kRecordLength>();
  putInt16Field(bytes, kDayNumber, static_cast<std::int16_t>(number));
  bytes[kKind] = static_cast<std::uint8_t>(kDayKind);
  bytes[kFlag] = static_cast<std::uint8_t>(header.source);
  putInt32Field(bytes, kFirstNumber, header.restingCalories);
  putInt32Field(bytes, kSecondNumber, header.calorieNeeds);
  putNumber(bytes, kValues, header.restMetMilli);
  return bytes;
}

Bytes encodeEntry(int number, const Entry& entry) {
  Bytes bytes = blankRecord<kRecordLength>();
  putInt16Field(bytes, kDayNumber, static_cast<std::int16_t>(number));
  struct Encoder {
    RecordBuffer bytes;
    void operator()(const FoodEntry& food) const { encodeFood(bytes, food); }
    void operator()(const ActivityEntry& activity) const { encodeActivity(bytes, activity); }
    void operator()(const WeightEntry& weight) const { encodeWeight(bytes, weight); }
    void operator()(const TotalsEntry& totals) const { encodeTotals(bytes, totals); }
  };
  std::visit(Encoder{bytes}, entry);
  return bytes;
}

}  // namespace formats::journal::records
