// One change of a day on the files as read: the day as the diary shows it,
// the year rule, the edit, the checks, the day computed anew, and the day
// put into the journal and its record into the data file. No screen and no
// disk here: the caller reads the files under the installation's lock and
// writes them back (day_change.cpp).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diary/person_files.hpp"
#include "formats/config_file.hpp"
#include "formats/journal_file.hpp"

namespace diary {

// The day worked on and what it is computed with.
struct DayPlace {
  PersonPaths paths;
  int number = 0;  // the day of its year, 1-366: the data file's record
  int year = 0;
  formats::config::WeightUnit weightUnit = formats::config::WeightUnit::Pounds;
};

// Changes the day's entries, or says why it does not (shown on row 24).
using DayEdit = std::function<std::optional<std::string>(formats::journal::Day&)>;

// The day as these files hold it: the journal's day, or one entry of
// entered totals for a record that holds values, or no entries.
formats::journal::Day shownDayOf(const PersonFiles& files, const DayPlace& place);

// Why a day of the place's year may not go into these files: the data
// file's year, or a journal of another year than the data file's. A data
// file with a blank year takes any year.
std::optional<std::string> yearRefusal(const PersonFiles& files, const DayPlace& place);

// A day as an edit left it, checked and computed.
struct EditedDay {
  std::optional<std::string> refusal;  // set: nothing of the day may be written
  formats::journal::Day day;           // as it goes into the journal; no entries: taken out
  formats::person_data::FieldRecord record;
};

// Applies `edit` to the day as these files hold it, checks the day and
// computes its record.
EditedDay editDay(const PersonFiles& files, const DayPlace& place, const DayEdit& edit);

// Puts the edited day into `files`: its record into the data file (and
// its year into a data file whose year is blank), the day into the
// journal's bytes, where only the day's records are encoded anew. Throws
// std::invalid_argument for a day the journal cannot hold, with nothing
// of `files` changed.
void putEditedDay(PersonFiles& files, const DayPlace& place, const EditedDay& edited);

}  // namespace diary
