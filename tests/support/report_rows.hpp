// The rows of the analysis's one-day and range table as an end-to-end test
// reads them off the screen, built from the values the test expects.
#pragma once

#include <string>

namespace test_support {

// A whole number as the programs write it: a blank or "-" in front, one
// blank after.
inline std::string numberForm(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

// A row of the report table: the label, then the columns 40, 50 and 60
// (without the blanks at the end, as the screen is read).
inline std::string tableRow(std::string label, long value, long manual, long rda) {
  constexpr std::size_t kValueColumn = 39;
  constexpr std::size_t kManualColumn = 49;
  constexpr std::size_t kRdaColumn = 59;
  label.resize(kValueColumn, ' ');
  std::string row = label + numberForm(value);
  row.resize(kManualColumn, ' ');
  row += numberForm(manual);
  row.resize(kRdaColumn, ' ');
  row += numberForm(rda);
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

}  // namespace test_support
