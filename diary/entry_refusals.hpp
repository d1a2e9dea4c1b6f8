// Why the diary refuses what was typed, in words for row 24: an amount of
// zero, below zero or too large, minutes beyond the day, a day whose
// activities pass 24 hours, a total that does not fit a record's 16 bits.
#pragma once

#include <optional>
#include <string>

#include "formats/config_file.hpp"
#include "formats/journal_entries.hpp"
#include "formats/journal_file.hpp"
#include "nutrition/day_record.hpp"

namespace diary {

// "LB" or "KG", as the weights of the installation are kept.
std::string weightUnitText(formats::config::WeightUnit unit);

// The refusal of an entry as typed, or none.
std::optional<std::string> entryRefusal(const formats::journal::Entry& entry,
                                        formats::config::WeightUnit unit);

std::string dayRefusal(formats::journal::DayProblem problem);

// The refusal of a day whose record does not come out (result.fits() is
// false).
std::string recordRefusal(const nutrition::DayResult& result);

}  // namespace diary
