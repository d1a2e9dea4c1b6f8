// Menu item 2, the date of the day worked on: the date editor, starting at
// the day worked on. Several days can be worked on in one session. A date
// of another year than the data file's is refused, with the way to start a
// new year.
#include "common/calendar.hpp"
#include "common/quiet_errors.hpp"
#include "diary/nm2_din.hpp"

namespace diary {
namespace {
constexpr std::string_view kDateTitle = "Date of the Day to Work On";
}  // namespace

void Nm2Din::changeDate() {
  const long fromBase = common::dayCount(day.date) - static_cast<long>(common.dayBase);
  const common::EnteredDate chosen = common.editDate(static_cast<int>(fromBase), kDateTitle);

  DayPlace place = dayPlace();
  place.number = chosen.dayNumber;
  place.year = chosen.date.year;
  FilesRead read;
  {
    const common::QuietErrors errors(common);
    read = readPersonFiles(pc, place.paths, journalCache);
  }
  // Files that cannot be read are named on the menu for any date.
  if (read.files) {
    const auto refusal = yearRefusal(*read.files, place);
    if (refusal) {
      showMessageAndWait(*refusal);
      return;
    }
  }
  day = chosen;
}

}  // namespace diary
