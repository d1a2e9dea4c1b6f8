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
  // The journal as far as the day goes: the day itself, when it holds it.
  journal::Journal kept{files.journal.year, {}};
  if (auto day = files.journalDay(place.number)) kept.days.push_back(std::move(*day));
  return nutrition::shownDay(kept, place.number, files.data.record(place.number),
                             headerFor(files, place, empty));
}

std::optional<std::string> yearRefusal(const PersonFiles& files, const DayPlace& place) {
  person_data::VersionRecord version = files.data.version();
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
  const nutrition::DayResult result =
      nutrition::computeDay(edited.day, files.data.record(place.number));
  if (!result.fits()) {
    edited.refusal = recordRefusal(result);
    return edited;
  }
  edited.record = result.record;
  return edited;
}

void putEditedDay(PersonFiles& files, const DayPlace& place, const EditedDay& edited) {
  if (files.journalBytes.empty()) files.journalBytes = journal::encodeJournal(journal::Journal{});
  files.journal = journal::putDayInPlace(files.journalBytes, files.journal, edited.day, place.year);
  person_data::VersionRecord version = files.data.version();
  static_cast<void>(person_data::claimYear(version, place.year));
  files.data.setVersion(version);
  files.data.setRecord(place.number, edited.record);
}

}  // namespace diary
