// The error line of a failed write.
#include "common/write_errors.hpp"

#include <string>

#include "platform/dos_error.hpp"

namespace common {
namespace {

// Puts the module's file trap back however the write is left (Ctrl-C and
// the program's end unwind through it).
class FileTrapRestore {
 public:
  explicit FileTrapRestore(CommonModule& module) : module_(module) {}
  ~FileTrapRestore() { module_.selectFileTrap(); }
  FileTrapRestore(const FileTrapRestore&) = delete;
  FileTrapRestore& operator=(const FileTrapRestore&) = delete;

 private:
  CommonModule& module_;
};

std::string errorLine(int errorCode) {
  return "Error " + std::to_string(errorCode) + ": " +
         std::string(platform::dos_error::text(errorCode));
}

}  // namespace

bool writeWithErrorLine(CommonModule& module, const std::function<bool()>& write) {
  int firstError = 0;
  bool written = false;
  {
    const FileTrapRestore restore(module);
    module.pc.onError([&firstError](int errorCode) {
      if (firstError == 0) firstError = errorCode;
      return platform::ErrorAction::Next;
    });
    written = write() && firstError == 0;
  }
  if (firstError == 0) return written;
  module.showStatus(errorLine(firstError));
  module.waitForKey();
  return false;
}

}  // namespace common
