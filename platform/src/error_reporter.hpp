// The one error trap of the emulated PC. Every failing operation hands its
// DOS error number to the installed trap, synchronously, and does what the
// trap answers; the trap may itself print, read keys, run operations that
// fail in turn, replace or remove itself, or end the program.
#pragma once

#include "platform/pc.hpp"

namespace platform {

class ErrorReporter {
 public:
  explicit ErrorReporter(Pc& pc) : pc_(pc) {}

  void install(ErrorTrap trap) { trap_ = std::move(trap); }
  void remove() { trap_ = nullptr; }
  bool installed() const { return static_cast<bool>(trap_); }

  // True when the trap answers Retry (the caller redoes the whole
  // operation), false for Next (the caller returns as failed). Without a
  // trap, or when it answers Untrapped, the program stops with the error.
  bool retryAfter(int errorCode) {
    if (!trap_) pc_.stopWithError(errorCode);
    // A copy: the trap may replace or remove itself while it runs.
    const ErrorTrap trap = trap_;
    switch (trap(errorCode)) {
      case ErrorAction::Retry:
        return true;
      case ErrorAction::Next:
        return false;
      case ErrorAction::Untrapped:
        break;
    }
    pc_.stopWithError(errorCode);
  }

 private:
  Pc& pc_;
  ErrorTrap trap_;
};

}  // namespace platform
