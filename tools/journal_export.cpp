#include "tools/journal_export.hpp"

#include <variant>
#include <vector>

#include "formats/person_data_file.hpp"
#include "nutrition/day_shares.hpp"
#include "nutrition/shown_day.hpp"
#include "tools/csv.hpp"
#include "tools/dates.hpp"
#include "tools/decimal_text.hpp"
#include "tools/items.hpp"

namespace tools {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;
using nutrition::Share;
using nutrition::ShareKind;

constexpr std::string_view kRestName = "hours no activity covers";
constexpr std::string_view kRecordedWeightName = "as recorded";
constexpr std::string_view kTotalsName = "entered totals";
constexpr std::string_view kMinutes = "min";
constexpr int kWeightField = 3;

// A cell in double quotes when it holds a comma or a quote.
std::string csvCell(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) {
    return std::string(text);
  }
  std::string cell = "\"";
  for (const char c : text) {
    cell += c;
    if (c == '"') {
      cell += '"';
    }
  }
  return cell + "\"";
}

std::string weightUnitText(formats::config::WeightUnit unit) {
  return unit == formats::config::WeightUnit::Kilograms ? "kg" : "lb";
}

struct RowStart {
  std::string kind, name, amount, unit;
};

RowStart rowStart(const Share& share, const journal::Day& day, formats::config::WeightUnit unit) {
  const auto* entry = share.entry == nutrition::kNoEntry ? nullptr : &day.entries[share.entry];
  switch (share.kind) {
    case ShareKind::Food: {
      const auto& food = std::get<journal::FoodEntry>(*entry);
      return {"food", food.name, milliText(food.amountMilli),
              food.unit == journal::AmountUnit::Grams ? "g" : "servings"};
    }
    case ShareKind::Activity:
      return {"activity", std::get<journal::ActivityEntry>(*entry).name,
              milliText(share.minutesMilli), std::string(kMinutes)};
    case ShareKind::Rest:
      return {"rest", std::string(kRestName), milliText(share.minutesMilli), std::string(kMinutes)};
    case ShareKind::Weight:
      return {"weight", "", milliText(std::get<journal::WeightEntry>(*entry).weightMilli),
              weightUnitText(unit)};
    case ShareKind::RecordedWeight:
      return {"weight", std::string(kRecordedWeightName),
              milliText(*share.milli[static_cast<std::size_t>(kWeightField)]),
              weightUnitText(unit)};
    case ShareKind::Totals:
      return {"totals", std::string(kTotalsName), "", ""};
  }
  return {};
}

std::string row(const std::string& date, const Share& share, const journal::Day& day,
                formats::config::WeightUnit unit) {
  const RowStart start = rowStart(share, day, unit);
  std::vector<std::string> cells{date, start.kind, csvCell(start.name), start.amount, start.unit};
  for (int field = 1; field <= kItemCount; ++field) {
    const auto& value = share.milli[static_cast<std::size_t>(field)];
    cells.push_back(value ? milliText(*value) : std::string());
  }
  return csvLine(cells);
}

std::string header() {
  std::vector<std::string> cells{"date", "kind", "name", "amount", "unit"};
  for (const auto& item : kItemColumns) {
    cells.emplace_back(item.name);
  }
  return csvLine(cells);
}

}  // namespace

std::string journalCsv(const journal::Journal& kept, const formats::RecordFile& data, int year,
                       formats::config::WeightUnit unit) {
  std::string csv = header();
  for (int number = 1; number <= daysInYear(year); ++number) {
    const auto record =
        person_data::FieldRecord::decode(data.record(static_cast<std::size_t>(number)));
    const journal::Day day = nutrition::shownDay(kept, number, record, journal::DayHeader{});
    const std::string date = isoText(dateOfDayNumber(year, number));
    for (const Share& share : nutrition::dayShares(day, record)) {
      csv += row(date, share, day, unit);
    }
  }
  return csv;
}

}  // namespace tools
