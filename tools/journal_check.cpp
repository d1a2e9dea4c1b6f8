#include "tools/journal_check.hpp"

#include "formats/activity_table.hpp"
#include "formats/file_damage.hpp"
#include "formats/person_data_file.hpp"
#include "nutrition/day_record.hpp"
#include "tools/activity_table_files.hpp"
#include "tools/dates.hpp"
#include "tools/diary_file_reads.hpp"
#include "tools/items.hpp"
#include "tools/journal_files.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

std::string_view itemName(int field) {
  return kItemColumns[static_cast<std::size_t>(field - 1)].name;
}

std::string dayName(const std::string& dataPath, int year, int number) {
  return dataPath + " day " + std::to_string(number) + " (" +
         isoText(dateOfDayNumber(year, number)) + ")";
}

// The fields of the record that differ from the computed ones, as
// "cal_eaten 2000 (journal 1950)".
std::string differences(const person_data::FieldRecord& recorded,
                        const person_data::FieldRecord& computed) {
  std::string text;
  for (int field = 1; field <= kItemCount; ++field) {
    if (recorded.field[field] == computed.field[field]) {
      continue;
    }
    if (!text.empty()) {
      text += ", ";
    }
    text += std::string(itemName(field)) + " " + std::to_string(recorded.field[field]) +
            " (journal " + std::to_string(computed.field[field]) + ")";
  }
  return text;
}

void checkDays(const PersonJournal& kept, const std::string& dataPath,
               const formats::RecordFile& data, int year, std::vector<std::string>& errors) {
  for (const journal::Day& day : kept.journal.days) {
    const auto recorded =
        person_data::FieldRecord::decode(data.record(static_cast<std::size_t>(day.number)));
    const nutrition::DayResult result = nutrition::computeDay(day, recorded);
    for (const int field : result.unfitFields) {
      errors.push_back(dayName(dataPath, year, day.number) + ": the journal's " +
                       std::string(itemName(field)) + " total does not fit 16 bits");
    }
    const std::string differing = differences(recorded, result.record);
    if (!differing.empty()) {
      errors.push_back(dayName(dataPath, year, day.number) +
                       " differs from its journal: " + differing);
    }
  }
}

}  // namespace

void checkJournal(const Installation& installation, const Configuration& config,
                  const formats::personnel::PersonRecord& person, const formats::RecordFile& data,
                  std::vector<std::string>& errors) {
  PersonJournal kept;
  try {
    kept = readJournal(installation, config, person);
  } catch (const DataError& error) {
    errors.emplace_back(error.what());
    return;
  }
  if (kept.journal.days.empty()) {
    return;
  }
  const std::string dataPath = dataFileDosPath(config, person.dataFile);
  const auto version = person_data::VersionRecord::decode(
      data.record(static_cast<std::size_t>(person_data::kVersionRecord)));
  const int year = *kept.journal.year;
  if (version.year() != year) {
    errors.push_back(kept.dosPath + " holds days of " + std::to_string(year) + " but " + dataPath +
                     (version.year() ? " is of " + std::to_string(*version.year())
                                     : std::string(" records no year")));
    return;
  }
  checkDays(kept, dataPath, data, year, errors);
}

void checkActivityTable(const Installation& installation, const Configuration& config,
                        std::vector<std::string>& errors, std::vector<std::string>& notes) {
  const std::string dosPath = activityTableDosPath(config);
  const auto found = installation.resolve(dosPath);
  if (!found.exists) {
    notes.push_back(dosPath + " is missing: the diary offers only the persons' own activities " +
                    "(nm2-data init puts the shipped table there)");
    return;
  }
  try {
    static_cast<void>(formats::activities::decodeActivityTable(
        readDiaryFile(found.path, activityTableLimitBytes())));
  } catch (const formats::DamagedFile& damage) {
    errors.push_back(dosPath + " is damaged: " + damage.what());
  } catch (const DataError& error) {
    errors.emplace_back(error.what());
  }
}

}  // namespace tools
