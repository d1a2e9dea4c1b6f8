// Item 7: a day's data of a person changed. The person is taken as NM2-ANL
// takes one (with the password when protection is on), the day chosen with
// the date editor, and the day's 24 values typed in a table of input
// fields with the labels of the analysis; written at once on confirmation.
// The data file's year holds: a day of another year is refused with both
// years named. A day written here has no diary entries: when the journal
// holds entries for it, the person is told and asked first, and the
// journal's day goes with the same write.
#include <cmath>
#include <vector>

#include "common/field_table.hpp"
#include "common/item_labels.hpp"
#include "common/write_errors.hpp"
#include "formats/data_file_year.hpp"
#include "formats/file_damage.hpp"
#include "formats/journal_file.hpp"
#include "formats/record_bytes.hpp"
#include "platform/number_form.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace person_data = formats::person_data;
namespace journal = formats::journal;

namespace {

constexpr int kTableRow = 6;
constexpr int kRowsPerColumn = 12;
constexpr int kLabelColumns[] = {1, 41};
constexpr int kValueColumns[] = {29, 69};
constexpr int kValueWidth = 7;
constexpr int kPersonRow = 4;
constexpr int kQuestionRow = 19;
constexpr int kJournalRow = 5;
constexpr std::int16_t kSmallest = -32768;
constexpr std::int16_t kLargest = 32767;
constexpr std::size_t kJournalBytes = journal::kRecordLength * (journal::kMaxRecords + 1);

// The labels of fields 1-24 of a day record as the analysis shows them.
std::string dayLabel(int field) {
  switch (field) {
    case 1:
      return "Estimated Calorie needs";
    case 2:
      return "Calories expended";
    case 3:
      return "Weight";
    case 4:
      return "Daily Calories";
    default:
      return std::string(common::kItemLabels[static_cast<std::size_t>(field - 1)]);
  }
}

std::vector<common::TableField> dayFields(const person_data::FieldRecord& day) {
  std::vector<common::TableField> fields;
  for (int k = 1; k <= person_data::kItemCount; ++k) {
    const std::size_t column = k <= kRowsPerColumn ? 0 : 1;
    fields.push_back({.label = dayLabel(k),
                      .row = kTableRow + (k - 1) % kRowsPerColumn,
                      .labelColumn = kLabelColumns[column],
                      .valueColumn = kValueColumns[column],
                      .width = kValueWidth,
                      .number = true,
                      .value = std::to_string(day.field[k])});
  }
  return fields;
}

// A typed amount as the day record keeps it: a whole number, halves to the
// even neighbour, that fits 16 bits.
std::optional<std::string> checkDayValue(std::size_t, std::string& typed) {
  const bool hasDigit = typed.find_first_of("0123456789") != std::string::npos;
  if (!hasDigit) return "Not a number: type digits";
  const double value = platform::leadingNumber(typed);
  const long whole = platform::roundHalfEven(value);
  if (whole < kSmallest || whole > kLargest) {
    return typed + " does not fit: a day's value is a whole number from -32768 to 32767";
  }
  typed = std::to_string(whole);
  return std::nullopt;
}

}  // namespace

void Nm2Cnf::changeDayValues() {
  const std::optional<ChosenPerson> chosen =
      choosePerson("Select the person whose day is to be changed");
  if (!chosen || !personnel.takePerson(chosen->person)) return;
  const std::string base = personnel.personFile;
  const std::string name = fullNameOf(chosen->person);

  std::optional<DataFileImage> image;
  if (!formats::personnel::isPlainBaseName(base)) {
    menuMessage = "The data file name of " + name + " cannot be used: change it with item 6 first";
    return;
  }
  common::writeWithErrorLine(common, [&] {
    image = readDataFileImage(base);
    return image.has_value();
  });
  if (!image) return;

  // The day, starting from the one changed last, or the first of the
  // file's year when today lies in another.
  const common::EnteredDate today = common.setDayBase();
  if (lastDayChanged == 0) {
    const std::optional<int> fileYear = image->version().year();
    lastDayChanged =
        fileYear && *fileYear != today.date.year
            ? static_cast<int>(common::dayCount(1, 1, *fileYear) - std::lround(common.dayBase))
            : today.dayNumber;
  }
  const common::EnteredDate day = common.editDate(lastDayChanged, "Day to Change");
  lastDayChanged = static_cast<int>(common::dayCount(day.date) - std::lround(common.dayBase));
  person_data::VersionRecord version = image->version();
  if (const auto refused = person_data::claimYear(version, day.date.year)) {
    showRefusal(dataFilePath(base), refused->text());
    return;
  }

  // What the diary holds for the day.
  std::size_t entries = 0;
  if (!journalEntriesOf(base, day.dayNumber, entries)) return;
  itemScreen("CHANGE A DAYS DATA");
  if (entries != 0) {
    pc.locate(kJournalRow, 1);
    pc.print("The diary holds " + std::to_string(entries) + (entries == 1 ? " entry" : " entries") +
             " for" + day.dateText + ".  The values typed here replace");
    pc.locate(kJournalRow + 1, 1);
    pc.print("them: the diary then shows the day as entered totals.");
    if (!askYesNo(kJournalRow + 3, "Change the day all the same?")) return;
    itemScreen("CHANGE A DAYS DATA");
  }

  pc.locate(kPersonRow, 1);
  pc.print(name + "," + day.dateText);
  std::vector<common::TableField> fields = dayFields(image->record(day.dayNumber));
  if (common::editFieldTable(common, fields, checkDayValue) == common::TableEnd::Left) return;
  person_data::FieldRecord values = image->record(day.dayNumber);
  for (int k = 1; k <= person_data::kItemCount; ++k) {
    values.field[k] = static_cast<std::int16_t>(std::stoi(fields[k - 1].value));
  }
  if (!askYesNo(kQuestionRow, "Write these values for" + day.dateText + "?")) return;

  if (writeUnderLock([&] { return writeDay(base, day, values); })) {
    menuMessage = "The values of" + day.dateText + " are written for " + name;
  }
}

void Nm2Cnf::showRefusal(const std::string& file, const std::string& text) {
  // "the data file holds 1990, not 1991: start a new year with ..." is
  // longer than a row: each part of it on a row of its own.
  std::vector<std::string> lines{file + " cannot take this day:"};
  std::size_t from = 0;
  for (std::size_t colon = text.find(": "); colon != std::string::npos;
       colon = text.find(": ", from)) {
    lines.push_back(text.substr(from, colon - from));
    from = colon + 2;
  }
  lines.push_back(text.substr(from));
  showLines(lines);
}

bool Nm2Cnf::journalEntriesOf(const std::string& base, int dayNumber, std::size_t& entries) {
  entries = 0;
  if (!pc.fileExists(journalPath(base))) return true;
  return common::writeWithErrorLine(common, [&] {
    const std::optional<journal::Journal> diary = readJournal(base);
    if (!diary) return false;
    if (const journal::Day* day = journal::findDay(*diary, dayNumber)) {
      entries = day->entries.size();
    }
    return true;
  });
}

std::optional<journal::Journal> Nm2Cnf::readJournal(const std::string& base) {
  const std::string path = journalPath(base);
  const std::optional<platform::FileBytes> read = pc.readFile(path, kJournalBytes);
  if (!read) return std::nullopt;
  try {
    return journal::decodeJournal(read->bytes);
  } catch (const formats::DamagedFile& damaged) {
    menuMessage = path + " cannot be read (" + formats::quotedForMessage(damaged.reason()) +
                  "): nothing was changed";
    return std::nullopt;
  }
}

bool Nm2Cnf::writeDay(const std::string& base, const common::EnteredDate& day,
                      const person_data::FieldRecord& values) {
  std::optional<DataFileImage> image = readDataFileImage(base);
  if (!image) return false;
  person_data::VersionRecord version = image->version();
  if (const auto refused = person_data::claimYear(version, day.date.year)) {
    menuMessage = dataFilePath(base) + ": " + refused->text();
    return false;
  }
  image->setVersion(version);
  image->setRecord(day.dayNumber, values);
  std::vector<platform::FileWrite> writes{{dataFilePath(base), image->bytes()}};

  // The journal's day goes, so that the diary shows the day's record as
  // entered totals instead of computing it again from the entries.
  std::vector<std::uint8_t> journalBytes;
  if (pc.fileExists(journalPath(base))) {
    std::optional<journal::Journal> diary = readJournal(base);
    if (!diary) return false;
    if (journal::findDay(*diary, day.dayNumber) != nullptr) {
      journal::putDay(*diary, journal::Day{day.dayNumber, {}, {}});
      journalBytes = journal::encodeJournal(*diary);
      writes.push_back({journalPath(base), journalBytes});
    }
  }
  return pc.writeFiles(writes);
}

}  // namespace utilities
