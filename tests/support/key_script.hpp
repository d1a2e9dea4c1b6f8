// Scripted keys for the headless tests: a table of typed texts and named
// keys, given to the back end in order.
//
//   script(backend, {"3\r", NamedKey::Escape});
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.hpp"

namespace test_support {

// One scripted key: typed characters or a named key.
struct Key {
  Key(const char* typed) : text(typed) {}      // NOLINT: a table of keys reads best unwrapped
  Key(platform::NamedKey key) : named(key) {}  // NOLINT
  std::string text;
  std::optional<platform::NamedKey> named;
};

inline void script(platform::headless::HeadlessBackend& backend, const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.named) {
      backend.press(*key.named);
    } else {
      backend.type(key.text);
    }
  }
}

}  // namespace test_support
