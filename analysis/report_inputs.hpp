// What the two numerical reports read of the program's values, given to
// them explicitly as the graph run is given its inputs.
#pragma once

#include <functional>
#include <string_view>

#include "analysis/graph_items.hpp"
#include "common/one_based.hpp"
#include "formats/person_data_file.hpp"

namespace analysis {

struct ReportInputs {
  int itemCount = kLastGraphItem;
  common::OneBasedSpan<const std::string> itemLabel;  // 1-24
  std::string_view dailyCaloriesLabel;
  common::OneBasedSpan<const int> rdaValues;     // 1-24
  common::OneBasedSpan<const int> manualValues;  // 1-24
  std::string_view personName1;
  std::string_view personName2;
  // The analysis range of the range report, day numbers of their own year.
  int startDay = 1;
  int stopDay = 1;
  std::string_view startDateText;
  std::string_view stopDateText;
  int screenResolution = 2;  // sets the length of the range report's progress line
  // Reads the record of a day number of the person's data file.
  std::function<formats::person_data::FieldRecord(int day)> readDayRecord;
};

}  // namespace analysis
