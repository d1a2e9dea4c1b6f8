// Reads whose failures are kept instead of starting a dialogue: while the
// object lives the error trap answers Next and keeps the first DOS error,
// so a screen can say that a file could not be read, or a list of files
// name the one that could not; the common module's file trap is put back
// when it goes, however the read is left.
#pragma once

#include <string>

#include "common/common_module.hpp"

namespace common {

class QuietErrors {
 public:
  explicit QuietErrors(CommonModule& module);
  ~QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

  bool failed() const { return firstError_ != 0; }
  // "Error 75: Path/File access error"; empty when nothing failed.
  std::string text() const;
  // The first error since the last call (0 when none), and none from then
  // on: one object serves a run of reads, each judged on its own.
  int take();

 private:
  CommonModule& module_;
  int firstError_ = 0;
};

// "Error 75: Path/File access error" for a DOS error code.
std::string dosErrorText(int errorCode);

}  // namespace common
