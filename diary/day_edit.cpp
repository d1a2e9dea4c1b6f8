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

std::optional<std::string> applyDayEdit(PersonFiles& files, const DayPlace& place,
                                        const DayEdit& edit) {
  if (auto refusal = yearRefusal(files, place)) return refusal;
  const bool kept = journal::findDay(files.journal, place.number) != nullptr;
  journal::Day day = shownDayOf(files, place);
  if (auto refusal = edit(day)) return refusal;
  // A day new to the journal is computed with the requirements of now and
  // the weight it is given.
  if (!kept) day.header = headerFor(files, place, day);
  for (const journal::Entry& entry : day.entries) {
    if (auto refusal = entryRefusal(entry, place.weightUnit)) return refusal;
  }
  if (!day.entries.empty()) {
    if (const auto problem = journal::dayProblem(day, place.year)) return dayRefusal(*problem);
  }
  const nutrition::DayResult result = nutrition::computeDay(day, files.record(place.number));
  if (!result.fits()) return recordRefusal(result);
  person_data::VersionRecord version = files.version();
  person_data::claimYear(version, place.year);
  files.putVersion(version);
  journal::putDay(files.journal, std::move(day));
  files.journal.year = place.year;
  files.putRecord(place.number, result.record);
  return std::nullopt;
}

}  // namespace diary
