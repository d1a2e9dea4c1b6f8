// Overwrites the characters of a text before it is dropped, so that a typed
// password leaves no copy behind in memory the program no longer uses.
#pragma once

#include <string>

namespace common {

inline void wipe(std::string& text) noexcept {
  // The whole buffer, also what lies past the current end; through a
  // volatile pointer, so that the stores are not left out.
  text.resize(text.capacity());
  volatile char* data = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) data[i] = '\0';
  text.clear();
}

// Wipes a text when the scope is left, however it is left.
class WipeOnExit {
 public:
  explicit WipeOnExit(std::string& text) : text_(text) {}
  ~WipeOnExit() { wipe(text_); }
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;

 private:
  std::string& text_;
};

}  // namespace common
