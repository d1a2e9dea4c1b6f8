#include "nutrition/shown_day.hpp"

namespace nutrition {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

bool holdsValues(const person_data::FieldRecord& record) {
  for (int field = 1; field <= person_data::kItemCount; ++field) {
    if (record.field[field] != 0) {
      return true;
    }
  }
  return false;
}

journal::TotalsEntry enteredTotals(const person_data::FieldRecord& record) {
  journal::TotalsEntry totals;
  for (int field = 1; field <= person_data::kItemCount; ++field) {
    totals.field[static_cast<std::size_t>(field)] = record.field[field];
  }
  return totals;
}

journal::Day shownDay(const journal::Journal& journal, int number,
                      const person_data::FieldRecord& record, const journal::DayHeader& header) {
  if (const journal::Day* kept = journal::findDay(journal, number)) {
    return *kept;
  }
  journal::Day day{number, header, {}};
  if (holdsValues(record)) {
    day.entries.emplace_back(enteredTotals(record));
  }
  return day;
}

}  // namespace nutrition
