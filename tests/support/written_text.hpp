// A screen observer that keeps every character written, in order, so that
// a test can see a message that is cleared again before anything waits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_screen.hpp"

namespace test_support {

class WrittenText : public platform::TextScreenObserver {
 public:
  void cellWritten(int, int, const platform::Cell& cell) override {
    text.push_back(static_cast<char>(cell.character));
  }
  void scrolledUp(int, int) override {}
  void rowsCleared(int, int) override {}
  bool contains(std::string_view part) const { return text.find(part) != std::string::npos; }
  // The parts were written in this order.
  bool inOrder(const std::vector<std::string_view>& parts) const {
    std::size_t from = 0;
    for (std::string_view part : parts) {
      const std::size_t at = text.find(part, from);
      if (at == std::string::npos) return false;
      from = at + part.size();
    }
    return true;
  }
  std::string text;
};

}  // namespace test_support
