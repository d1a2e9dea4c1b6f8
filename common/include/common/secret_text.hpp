// A text that holds a secret (a typed password or its stored form) and is
// overwritten with zero bytes as soon as it is no longer needed.
#pragma once

#include <string>
#include <utility>

#include "common/secure_wipe.hpp"

namespace common {

struct SecretText {
  std::string text;

  SecretText() = default;
  explicit SecretText(std::string value) : text(std::move(value)) {}
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;
  ~SecretText() { wipe(); }

  // Overwrites every character with a zero byte, then empties the text.
  void wipe() noexcept { common::wipe(text); }
};

}  // namespace common
