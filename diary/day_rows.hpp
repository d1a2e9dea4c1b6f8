// The rows of the day's screen: every entry of the day with what it adds
// to the calories eaten and used, then the rest of the day (the hours no
// activity covers) and a weight the day keeps from its record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/config_file.hpp"
#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"

namespace diary {

struct DayRow {
  std::optional<std::size_t> entry;  // the entry's place in the day; none for the rest
  std::string name;
  std::string amount;
  std::optional<std::int64_t> eatenMilli;  // field 4
  std::optional<std::int64_t> usedMilli;   // field 2
};

std::vector<DayRow> dayRows(const formats::journal::Day& day,
                            const formats::person_data::FieldRecord& record,
                            formats::config::WeightUnit unit);

}  // namespace diary
