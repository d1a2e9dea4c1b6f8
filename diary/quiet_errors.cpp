#include "diary/quiet_errors.hpp"

#include "platform/dos_error.hpp"

namespace diary {

QuietErrors::QuietErrors(common::CommonModule& common) : common_(common) {
  common_.pc.onError([this](int errorCode) {
    if (firstError_ == 0) firstError_ = errorCode;
    return platform::ErrorAction::Next;
  });
}

QuietErrors::~QuietErrors() {
  common_.selectFileTrap();
}

std::string QuietErrors::text() const {
  if (firstError_ == 0) return {};
  return "Error " + std::to_string(firstError_) + ": " +
         std::string(platform::dos_error::text(firstError_));
}

}  // namespace diary
