// Sets a flag for as long as a scope runs and clears it however the scope
// is left: ending the program, starting another and a handler's own
// unwinding all leave through the scope.
#pragma once

namespace platform {

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace platform
