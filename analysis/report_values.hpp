// The values a report table shows: the fields of one day, or the daily
// averages over a range of days, and the length of the progress line that
// the range report draws while it reads.
#pragma once

#include "common/one_based.hpp"
#include "formats/person_data_file.hpp"

namespace analysis {

// dayValues: index 1-24, single precision.
using DayValues = common::OneBasedArray<float, formats::person_data::kItemCount>;

// Fields 1-24 of a day record.
DayValues dayValuesOf(const formats::person_data::FieldRecord& day);

// Adds fields 1-24 of a day record to running sums. The sums stay exact in
// single precision: at most 366 values of -32768..32767 per item keep every
// sum below 2^24 in magnitude, where a float still holds every whole number.
void addDay(DayValues& sums, const formats::person_data::FieldRecord& day);

// Turns sums over `days` days into averages, each rounded to the nearest
// whole number with halves to the even neighbour. The quotient is taken in
// single precision; that never lands on a false half: a true quotient that is
// not a half lies at least 1/(2 * 366) away from one, more than the rounding
// error of a float below 32768.
void averageOver(DayValues& sums, int days);

// The hyphens of the progress line for the range startDay..stopDay:
// (stopDay - startDay) x screenResolution / 10, rounded with halves to the
// even neighbour.
int progressHyphens(int startDay, int stopDay, int screenResolution);

}  // namespace analysis
