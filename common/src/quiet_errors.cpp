#include "common/quiet_errors.hpp"

#include <utility>

#include "platform/dos_error.hpp"

namespace common {

QuietErrors::QuietErrors(CommonModule& module) : module_(module) {
  module_.pc.onError([this](int errorCode) {
    if (firstError_ == 0) firstError_ = errorCode;
    return platform::ErrorAction::Next;
  });
}

QuietErrors::~QuietErrors() {
  module_.selectFileTrap();
}

std::string QuietErrors::text() const {
  if (firstError_ == 0) return {};
  return dosErrorText(firstError_);
}

int QuietErrors::take() {
  return std::exchange(firstError_, 0);
}

std::string dosErrorText(int errorCode) {
  return "Error " + std::to_string(errorCode) + ": " +
         std::string(platform::dos_error::text(errorCode));
}

}  // namespace common
