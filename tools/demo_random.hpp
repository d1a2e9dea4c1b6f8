// The demo's random numbers: whole numbers from the raw output of mt19937,
// whose sequence the language fixes (the library's distributions may differ
// between builds), so the same seed always gives the same demo.
#pragma once

#include <cstdint>
#include <random>

namespace tools {

class DemoRandom {
 public:
  explicit DemoRandom(std::uint32_t seed) : engine_(seed) {}
  // A whole number in [center - spread, center + spread].
  int around(int center, int spread) {
    const auto range = static_cast<std::uint32_t>(2 * spread + 1);
    return center - spread + static_cast<int>(engine_() % range);
  }
  bool oneIn(std::uint32_t n) { return engine_() % n == 0; }
  // An index into a table of `size` entries.
  std::size_t pick(std::size_t size) { return engine_() % size; }

 private:
  std::mt19937 engine_;
};

}  // namespace tools
