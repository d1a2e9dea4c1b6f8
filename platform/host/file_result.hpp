// What a host file operation of the emulated PC or the data tool came to:
// done, refused (a name that must not be read or written that way), or
// failed with the errno of the system call. The Pc turns it into a DOS
// error number, the data tool into a message.
#pragma once

#include <filesystem>
#include <string>

namespace platform::host {

enum class Refusal {
  None,
  SymbolicLink,  // a symbolic link stands at the name: never written through
  NotPlainFile,  // a directory, FIFO, device or socket stands at the name
  Exists,        // the name is taken and may not be replaced
};

struct FileResult {
  int errnoValue = 0;  // the errno of the failed call; 0 when done or refused
  Refusal refusal = Refusal::None;
  // ENOENT came from a directory of the path that is missing (it vanished
  // after the path was resolved), not from the file itself.
  bool directoryMissing = false;
  std::filesystem::path path;  // the file or directory the failure concerns
  // The files are in place: only the sync of their directory failed, so a
  // power cut may still lose them.
  bool filesInPlace = false;

  bool ok() const { return errnoValue == 0 && refusal == Refusal::None; }

  static FileResult failure(int errnoValue, std::filesystem::path path,
                            bool directoryMissing = false);
  static FileResult refused(Refusal refusal, std::filesystem::path path);
};

// The failure in words for a message: "PATH: No space left on device",
// "PATH is a symbolic link", "PATH exists" ...
std::string describe(const FileResult& result);

}  // namespace platform::host
