// The writes of the section: records of the person's data file replaced
// in one read-modify-write under the installation lock.
#include <optional>

#include "common/write_errors.hpp"
#include "requirements/nm2_req.hpp"
#include "requirements/screen_parts.hpp"

namespace requirements {

bool Nm2Req::writeRecords(std::span<const RecordChange> changes) {
  // Why the write was not even tried; the error line of a failed one is the
  // common routine's.
  std::string refusal;
  std::optional<DataFileImage> written;
  const bool done = common::writeWithErrorLine(common, [&] {
    const auto lock = pc.lockInstallation();
    if (!lock) {
      return false;
    }
    // Read anew under the lock, so that a change another program made since
    // this one read the file is kept.
    auto file = pc.readFile(dataFilePath, kDataFileLimit_bytes);
    if (!file) {
      return false;
    }
    if (file->size_bytes > file->bytes.size()) {
      refusal = dataFileName() + " is larger than a data file can be: nothing written";
      return false;
    }
    DataFileImage image(std::move(file->bytes));
    if (!image.holdsCurrentVersion()) {
      refusal = dataFileName() + " is no longer a data file of " + common.versionText +
                ": nothing written";
      return false;
    }
    for (const RecordChange& change : changes) {
      image.putRecordBytes(change.record, change.bytes);
    }
    if (!pc.writeFile(dataFilePath, image.bytes())) {
      return false;
    }
    written = std::move(image);
    return true;
  });
  if (written) {
    requirements = PersonRequirements::of(*written);
  }
  if (!done && !refusal.empty()) {
    showRefusal(common, refusal);
    common.waitForKey();
  }
  return done;
}

}  // namespace requirements
