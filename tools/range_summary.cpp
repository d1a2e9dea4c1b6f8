#include "tools/range_summary.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "analysis/report_values.hpp"
#include "formats/person_data_file.hpp"
#include "tools/csv.hpp"
#include "tools/items.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;

constexpr int kCaloriesNeeded = 1, kCaloriesUsed = 2, kWeight = 3, kCaloriesEaten = 4;
constexpr int kIdealWeight = 4;
constexpr int kFirstNutrient = 5;
constexpr std::int64_t kTenths = 10;

// A row of the report table: the day field and the requirement slot beside
// it (0: none).
struct SummaryRow {
  int field;
  int requirementSlot;
};

std::array<SummaryRow, kItemCount - 1> summaryRows() {
  std::array<SummaryRow, kItemCount - 1> rows{};
  rows[0] = {kCaloriesEaten, kCaloriesNeeded};
  rows[1] = {kWeight, kIdealWeight};
  rows[2] = {kCaloriesUsed, 0};
  for (int k = kFirstNutrient; k <= kItemCount; ++k) {
    rows[static_cast<std::size_t>(k - 2)] = {k, k};
  }
  return rows;
}

person_data::FieldRecord recordOf(const formats::RecordFile& data, int n) {
  return person_data::FieldRecord::decode(data.record(static_cast<std::size_t>(n)));
}

bool holdsEntries(const person_data::FieldRecord& day) {
  return std::any_of(day.field.begin() + 1, day.field.begin() + kItemCount + 1,
                     [](std::int16_t value) { return value != 0; });
}

// sum / days to one decimal, halves to the even tenth, as text ("2134.5").
std::string tenthsText(std::int64_t sum, std::int64_t days) {
  const std::int64_t scaled = sum * kTenths;
  std::int64_t quotient = scaled / days;
  const std::int64_t remainder = scaled % days;  // the sign of `scaled`
  const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
  if (twice > days || (twice == days && quotient % 2 != 0)) {
    quotient += scaled < 0 ? -1 : 1;
  }
  const std::int64_t magnitude = quotient < 0 ? -quotient : quotient;
  return std::string(quotient < 0 ? "-" : "") + std::to_string(magnitude / kTenths) + "." +
         std::to_string(magnitude % kTenths);
}

}  // namespace

std::string rangeSummaryCsv(const formats::RecordFile& data, int fromDay, int toDay) {
  std::array<std::int64_t, kItemCount + 1> sums{};
  std::int64_t daysWithEntries = 0;
  analysis::DayValues rangeAverages{};
  for (int day = fromDay; day <= toDay; ++day) {
    const person_data::FieldRecord record = recordOf(data, day);
    analysis::addDay(rangeAverages, record);
    if (!holdsEntries(record)) {
      continue;
    }
    ++daysWithEntries;
    for (std::size_t k = 1; k <= kItemCount; ++k) {
      sums[k] += record.field[k];
    }
  }
  analysis::averageOver(rangeAverages, toDay - fromDay + 1);

  const person_data::FieldRecord manual = recordOf(data, person_data::kManualRecord);
  const person_data::FieldRecord rda = recordOf(data, person_data::kRdaRecord);
  std::string csv = csvLine({"item", "days", "average", "range_average", "manual", "rda"});
  for (const SummaryRow& row : summaryRows()) {
    const auto k = static_cast<std::size_t>(row.field);
    const auto slot = static_cast<std::size_t>(row.requirementSlot);
    csv += csvLine({
        std::string(kItemColumns[k - 1].name),
        std::to_string(daysWithEntries),
        daysWithEntries > 0 ? tenthsText(sums[k], daysWithEntries) : "",
        std::to_string(static_cast<long>(rangeAverages[k])),
        slot > 0 ? std::to_string(manual.field[slot]) : "",
        slot > 0 ? std::to_string(rda.field[slot]) : "",
    });
  }
  return csv;
}

}  // namespace tools
