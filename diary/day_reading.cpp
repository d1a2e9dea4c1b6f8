// The day worked on as the disk holds it, read without the lock for what
// the screens show; and the check an item makes before it changes the day.
#include "common/quiet_errors.hpp"
#include "diary/nm2_din.hpp"

namespace diary {

DayReading Nm2Din::readDay() {
  const DayPlace place = dayPlace();
  DayReading reading;
  FilesRead read;
  {
    const common::QuietErrors errors(common);
    read = readPersonFiles(pc, place.paths, journalCache);
    if (errors.failed()) {
      reading.problem =
          "The files of " + personnel.personName1 + " cannot be read (" + errors.text() + ")";
      return reading;
    }
  }
  if (!read.files) {
    reading.problem = read.refusal;
    return reading;
  }
  reading.day = shownDayOf(*read.files, place);
  reading.record = read.files->data.record(place.number);
  reading.requirements = read.files->requirements();
  if (const auto refusal = yearRefusal(*read.files, place)) reading.problem = *refusal;
  return reading;
}

bool Nm2Din::dayCanBeChanged() {
  const DayReading reading = readDay();
  if (reading.problem.empty()) return true;
  showMessageAndWait(reading.problem);
  return false;
}

}  // namespace diary
