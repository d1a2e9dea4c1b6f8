// Item 2: a food found by part of its name in all files, and its values;
// the search comes back with what was typed.
#include "common/food_picking.hpp"
#include "foods/nm2_fod.hpp"

namespace foods {

void Nm2Fod::findFood() {
  for (;;) {
    const auto place =
        common::findFoodByName(common, catalogue, "Find a food by part of its name", searchTyped);
    if (!place) return;
    showFood(*place);
  }
}

}  // namespace foods
