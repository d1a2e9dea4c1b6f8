#include "diary/day_edit.hpp"

#include <variant>

#include "diary/entry_refusals.hpp"
#include "formats/data_file_year.hpp"
#include "nutrition/day_record.hpp"
#include "nutrition/shown_day.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

std::string capitalised(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  }
  return text;
}

std::int64_t weightOf(const journal::Day& day) {
  for (const journal::Entry& entry : day.entries) {
    if (const auto* weight = std::get_if<journal::WeightEntry>(&entry)) return weight->weightMilli;
  }
  return 0;
}

journal::DayHeader headerFor(const PersonFiles& files, const DayPlace& place,
                             const journal::Day& day) {
  return nutrition::dayHeaderFor(files.requirements(), place.weightUnit, weightOf(day));
}

}  // namespace

journal::Day shownDayOf(const PersonFiles& files, const DayPlace& place) {
  const journal::Day empty{place.number, {}, {}};
  return nutrition::shownDay(files.journal, place.number, files.record(place.number),
                             headerFor(files, place, empty));
}

std::optional<std::string> yearRefusal(const PersonFiles& files, const DayPlace& place) {
  person_data::VersionRecord version = files.version();
  if (const auto refusal = person_data::claimYear(version, place.year)) {
    return capitalised(refusal->text());
  }
  if (files.journal.year && *files.journal.year != place.year) {
    return place.paths.journal + " holds the days of " + std::to_string(*files.journal.year) +
           ", the data file those of " + std::to_string(place.year) + "; both are left as they are";
  }
  return std::nullopt;
}

EditedDay editDay(const PersonFiles& files, const DayPlace& place, const DayEdit& edit) {
  EditedDay edited;
  edited.refusal = yearRefusal(files, place);
  if (edited.refusal) return edited;
  const bool kept = journal::findDay(files.journal, place.number) != nullptr;
  edited.day = shownDayOf(files, place);
  edited.refusal = edit(edited.day);
  if (edited.refusal) return edited;
  // A day new to the journal is computed with the requirements of now and
  // the weight it is given.
  if (!kept) edited.day.header = headerFor(files, place, edited.day);
  for (const journal::Entry& entry : edited.day.entries) {
    edited.refusal = entryRefusal(entry, place.weightUnit);
    if (edited.refusal) return edited;
  }
  if (!edited.day.entries.empty()) {
    if (const auto problem = journal::dayProblem(edited.day, place.year)) {
      edited.refusal = dayRefusal(*problem);
      return edited;
    }
  }
  const nutrition::DayResult result = nutrition::computeDay(edited.day, files.record(place.number));
  if (!result.fits()) {
    edited.refusal = recordRefusal(result);
    return edited;
  }
  edited.record = result.record;
  return edited;
}

std::vector<std::uint8_t> putEditedDay(PersonFiles& files, const DayPlace& place,
                                       const EditedDay& edited) {
  if (files.journalBytes.empty()) files.journalBytes = journal::encodeJournal(files.journal);
  std::vector<std::uint8_t> bytes =
      journal::encodeJournalWithDay(files.journalBytes, files.journal, edited.day, place.year);
  journal::putDay(files.journal, edited.day);
  files.journal.year = place.year;
  person_data::VersionRecord version = files.version();
  static_cast<void>(person_data::claimYear(version, place.year));
  files.putVersion(version);
  files.putRecord(place.number, edited.record);
  return bytes;
}

}  // namespace diary
