// The table of NM2-ANL's one-day and range reports as its rows read on the
// screen, for the end-to-end tests: the label, the day's value (or the
// average) at column 40, the manual requirement at 50 and the RDA at 60,
// each number with a blank or "-" in front and a blank after, the blanks at
// the end of the row removed.
#pragma once

#include <string>
#include <vector>

#include "formats/person_data_file.hpp"
#include "tests/support/expected_diary.hpp"

namespace test_support {

// A whole number as the programs print it: " 5 ", "-5 ".
std::string numberForm(long value);

// One row of the table.
std::string reportRow(std::string label, long value, long manual, long rda);

// The 23 rows of the table, from "Daily Calories" to "VIT. D **", for the
// values of a day (or the averages of a range).
std::vector<std::string> reportRows(const DayValues& values,
                                    const formats::person_data::FieldRecord& manual,
                                    const formats::person_data::FieldRecord& rda);

}  // namespace test_support
