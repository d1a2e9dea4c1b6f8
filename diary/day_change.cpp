// A change of the day, written at once: under the installation's lock the
// data file and the journal are read anew (what another program wrote
// meanwhile is kept), the edit is applied to the day as they hold it, the
// day is computed again, and both files are written together, all or
// nothing. A refusal or a failed write changes nothing on the disk. The
// journal is changed in the bytes read, which are what is written: one
// copy of the file at any time.
#include <array>
#include <stdexcept>

#include "common/write_errors.hpp"
#include "diary/nm2_din.hpp"

namespace diary {

ChangeOutcome Nm2Din::changeDay(const DayEdit& edit) {
  const DayPlace place = dayPlace();
  std::string refusal;
  const bool written = common::writeWithErrorLine(common, [&] {
    const auto lock = pc.lockInstallation();
    if (!lock) return false;
    FilesRead read = readPersonFiles(pc, place.paths, journalCache, JournalReading::ToChange);
    if (!read.files) {
      refusal = read.refusal;
      return false;
    }
    PersonFiles& files = *read.files;
    const EditedDay edited = editDay(files, place, edit);
    if (edited.refusal) {
      refusal = *edited.refusal;
      return false;
    }
    try {
      putEditedDay(files, place, edited);
    } catch (const std::invalid_argument& unfit) {
      refusal = std::string("Refused: ") + unfit.what();
      return false;
    }
    const std::array writes{platform::FileWrite{place.paths.journal, files.journalBytes},
                            platform::FileWrite{place.paths.dataFile, files.data.bytes()}};
    // A failed write leaves the journal on the disk as the cache knows it.
    if (!pc.writeFiles(writes)) return false;
    journalCache.keep(files.journalBytes, std::move(files.journal));
    return true;
  });
  if (written) return {ChangeResult::Written, {}};
  if (!refusal.empty()) return {ChangeResult::Refused, refusal};
  return {ChangeResult::Failed, {}};
}

}  // namespace diary
