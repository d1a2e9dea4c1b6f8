// A person's journal as CSV: the header date,kind,name,amount,unit and the
// 24 item columns of nm2-data import, then one row for each share of a day
// (nutrition/day_shares.hpp): kind food, activity, rest (the hours no
// activity covers), weight, or totals (entered totals; a day with a record
// but no journal entries is one such row). Each item cell holds the row's
// share of that field, unrounded (to the thousandth it is computed to);
// cells a row adds nothing to are empty. A day's rows summed column by
// column and rounded as the diary rounds (halves to even) give its record.
#pragma once

#include <string>

#include "formats/config_file.hpp"
#include "formats/journal_file.hpp"
#include "formats/record_file.hpp"

namespace tools {

// `data` is the person's data file, `year` the year of its days.
std::string journalCsv(const formats::journal::Journal& journal, const formats::RecordFile& data,
                       int year, formats::config::WeightUnit unit);

}  // namespace tools
