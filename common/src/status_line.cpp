// The one-line status message on row 24.
#include <string>

#include "common/common_module.hpp"

namespace common {
namespace {
constexpr int kStatusRow = 24;
// One short of the row: the line is never ended, so nothing scrolls.
constexpr std::size_t kStatusBlanks = 79;
}  // namespace

void CommonModule::showStatus(std::string_view message) {
  pc.locate(kStatusRow, 1);
  pc.print(std::string(kStatusBlanks, ' '));
  pc.locate(kStatusRow, 1);
  pc.print(message);
}

}  // namespace common
