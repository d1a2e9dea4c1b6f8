// The one observer of the Pc's text screen: it passes every change on to
// the graphics screen while a graphics mode is on (so that text covers its
// 8 x 8 cell), and to the observers added for inspection in every mode.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/graphics_screen.hpp"
#include "platform/text_screen.hpp"

namespace platform {

class TextObservers : public TextScreenObserver {
 public:
  explicit TextObservers(GraphicsScreen& graphics) : graphics_(graphics) {}

  void setGraphicsMode(bool on) { graphicsMode_ = on; }
  // An observer added twice is still told once.
  void add(TextScreenObserver& observer) {
    if (std::find(added_.begin(), added_.end(), &observer) == added_.end()) {
      added_.push_back(&observer);
    }
  }
  void remove(TextScreenObserver& observer) { std::erase(added_, &observer); }

  void cellWritten(int row, int column, const Cell& cell) override {
    if (graphicsMode_) graphics_.cellWritten(row, column, cell);
    for (TextScreenObserver* observer : added_) observer->cellWritten(row, column, cell);
  }
  void scrolledUp(int top, int bottom) override {
    if (graphicsMode_) graphics_.scrolledUp(top, bottom);
    for (TextScreenObserver* observer : added_) observer->scrolledUp(top, bottom);
  }
  void rowsCleared(int top, int bottom) override {
    if (graphicsMode_) graphics_.rowsCleared(top, bottom);
    for (TextScreenObserver* observer : added_) observer->rowsCleared(top, bottom);
  }

 private:
  GraphicsScreen& graphics_;
  bool graphicsMode_ = false;
  std::vector<TextScreenObserver*> added_;
};

}  // namespace platform
