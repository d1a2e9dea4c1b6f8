// A change of the food files as the items make it, and what came of it
// for the screen shown next.
#include <string>

#include "foods/nm2_fod.hpp"

namespace foods {
namespace {

constexpr std::size_t kStatusWidth = 79;

}  // namespace

bool Nm2Fod::writeChange(const FoodEdit& edit, std::string_view doneMessage) {
  const ChangeOutcome outcome = commitFoodChange(common, catalogue, edit);
  std::string message = outcome.message;
  if (outcome.written) {
    message =
        message.empty() ? std::string(doneMessage) : std::string(doneMessage) + "; " + message;
  }
  if (message.size() > kStatusWidth) message.resize(kStatusWidth);
  lastMessage = std::move(message);
  return outcome.written;
}

}  // namespace foods
