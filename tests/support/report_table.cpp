#include "tests/support/report_table.hpp"

#include <array>
#include <cstddef>

namespace test_support {
namespace {

// The labels of the items 5-24, in their order in the table.
constexpr std::array<const char*, 20> kNutrientLabels{
    "Protein ----------------(G",  "Fat --------------------(G",  "Fat saturated ----------(G",
    "Fat mono unsaturated ---(G",  "Fat poly unsaturated ---(G",  "Cholesterol ------------(G",
    "Carbohydrates ----------(G",  "Calcium ----------------(Mg", "Phosphorous ------------(Mg",
    "Iron -------------------(Mg", "Potassium --------------(Mg", "Sodium -----------------(Mg",
    "VIT. A -----------------(IU", "VIT. B1 -Thiamine-------(Mg", "VIT. B2 --Riboflavin----(Mg",
    "VIT. B3 -Niacine--------(Mg", "VIT. C --Ascorbic Acid--(Mg", "Fiber **----------------(G",
    "Magnesium **------------(Mg", "VIT. D **---------------(IU",
};

void trimRight(std::string& row) {
  row.erase(row.find_last_not_of(' ') + 1);
}

}  // namespace

std::string numberForm(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string reportRow(std::string label, long value, long manual, long rda) {
  label.resize(39, ' ');
  std::string row = label + numberForm(value);
  row.resize(49, ' ');
  row += numberForm(manual);
  row.resize(59, ' ');
  row += numberForm(rda);
  trimRight(row);
  return row;
}

std::vector<std::string> reportRows(const DayValues& values,
                                    const formats::person_data::FieldRecord& manual,
                                    const formats::person_data::FieldRecord& rda) {
  std::vector<std::string> rows{
      reportRow("Daily Calories", values[4], manual.field[1], rda.field[1]),
      reportRow("Weight", values[3], manual.field[4], rda.field[4]),
      "Calories expended" + std::string(22, ' ') + numberForm(values[2]),
  };
  trimRight(rows.back());
  for (std::size_t k = 5; k <= kDayItems; ++k) {
    rows.push_back(reportRow(kNutrientLabels[k - 5], values[k], manual.field[k], rda.field[k]));
  }
  return rows;
}

}  // namespace test_support
