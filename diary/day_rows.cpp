#include "diary/day_rows.hpp"

#include "diary/entry_refusals.hpp"
#include "diary/entry_texts.hpp"
#include "diary/typed_number.hpp"
#include "nutrition/day_shares.hpp"

namespace diary {
namespace {

constexpr std::size_t kCaloriesUsedField = 2;
constexpr std::size_t kWeightField = 3;
constexpr std::size_t kCaloriesEatenField = 4;
constexpr int kWholeUnits = 0;

}  // namespace

std::vector<DayRow> dayRows(const formats::journal::Day& day,
                            const formats::person_data::FieldRecord& record,
                            formats::config::WeightUnit unit) {
  std::vector<DayRow> rows;
  for (const nutrition::Share& share : nutrition::dayShares(day, record)) {
    DayRow row;
    row.eatenMilli = share.milli[kCaloriesEatenField];
    row.usedMilli = share.milli[kCaloriesUsedField];
    switch (share.kind) {
      case nutrition::ShareKind::Rest:
        row.name = "The rest of the day, " + metText(day.header.restMetMilli);
        row.amount = minutesText(share.minutesMilli);
        break;
      case nutrition::ShareKind::RecordedWeight:
        row.name = "The weight the day's record holds";
        row.amount =
            decimalText(*share.milli[kWeightField], kWholeUnits) + " " + weightUnitText(unit);
        break;
      default: {
        const formats::journal::Entry& entry = day.entries[share.entry];
        row.entry = share.entry;
        row.name = entryName(entry);
        row.amount = amountText(entry, unit);
        break;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace diary
