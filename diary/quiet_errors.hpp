// Reads whose failures are kept instead of starting a dialogue: while the
// object lives the error trap answers Next and keeps the first DOS error,
// so a screen can say that a file could not be read; the common module's
// file trap is put back when it goes, however the read is left.
#pragma once

#include <string>

#include "common/common_module.hpp"

namespace diary {

class QuietErrors {
 public:
  explicit QuietErrors(common::CommonModule& common);
  ~QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

  bool failed() const { return firstError_ != 0; }
  // "Error 75: Path/File access error"; empty when nothing failed.
  std::string text() const;

 private:
  common::CommonModule& common_;
  int firstError_ = 0;
};

}  // namespace diary
