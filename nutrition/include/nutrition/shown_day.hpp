// The day as the diary shows it. A day the journal keeps is shown with its
// entries; a day that has a record but no journal entries (imported, or
// written by the utilities) is shown as one entry of "entered totals"
// holding the record's values, and computing such a day gives the record
// back exactly. Changing such a day keeps that entry in the journal unless
// the person removes it.
#pragma once

#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"

namespace nutrition {

// Whether any of fields 1-24 of the record is not zero.
bool holdsValues(const formats::person_data::FieldRecord& record);

formats::journal::TotalsEntry enteredTotals(const formats::person_data::FieldRecord& record);

// The journal's day of that number; else a day with the record's entered
// totals (when the record holds values) or without entries. `header` is
// what a day new to the journal is computed with (nutrition/day_header.hpp).
formats::journal::Day shownDay(const formats::journal::Journal& journal, int number,
                               const formats::person_data::FieldRecord& record,
                               const formats::journal::DayHeader& header);

}  // namespace nutrition
