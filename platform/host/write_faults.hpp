// Failures planned by a test for the steps of a host file write, so that
// fault tests can make a write fail with ENOSPC, EROFS, EIO or a vanished
// directory (ENOENT) at any step without a special file system. The writer
// asks the plan before each step; nothing else of the system uses it.
//
//   host::WriteFaults faults;
//   faults.fail(host::WriteStep::SyncFile, ENOSPC);      // the first fsync fails
//   faults.fail(host::WriteStep::Rename, EIO, 2);        // and the second rename
#pragma once

#include <vector>

namespace platform::host {

// The steps of writing a file whole, in order.
enum class WriteStep {
  CreateTemporary,  // the temporary file in the target's directory
  Write,            // its bytes (once per file)
  SyncFile,         // fsync of the temporary
  Rename,           // the rename over the name (also of a move or rename)
  SyncDirectory,    // fsync of the directory after the renames
};

class WriteFaults {
 public:
  // The `occurrence`-th time (from 1, counted from now) that `step` is
  // reached, it fails with `errnoValue` instead of being done.
  void fail(WriteStep step, int errnoValue, int occurrence = 1);
  // Asked by the writer before each step: 0 to go on, or the errno to fail
  // the step with.
  int reach(WriteStep step);
  // Forgets the failures that have not come yet.
  void clear() { planned_.clear(); }

 private:
  struct Planned {
    WriteStep step;
    int errnoValue;
    int remaining;  // reaches of the step until it fails
  };
  std::vector<Planned> planned_;
};

// The errno a plan asks for at a step, or 0 (also without a plan).
inline int faultAt(WriteFaults* faults, WriteStep step) {
  return faults == nullptr ? 0 : faults->reach(step);
}

}  // namespace platform::host
