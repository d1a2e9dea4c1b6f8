// Item 1: a food file's list, and the values of the foods chosen from it.
#include "common/food_files.hpp"
#include "common/food_picking.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"

namespace foods {

void Nm2Fod::lookAtFoodFile() {
  for (;;) {
    const int fileNumber = common::pickFoodFile(common, catalogue, "Look at which food file?",
                                                common::FileChoice::WithFoods);
    if (fileNumber == 0) return;
    // The file as it is on the disk now.
    common::rereadFoodFile(common, catalogue, fileNumber);
    for (;;) {
      const nutrition::FoodFile* file = catalogue.file(fileNumber);
      if (file == nullptr || file->foods.empty()) break;
      const auto index = common::pickFoodInFile(
          common, *file, formats::food::fileName(fileNumber) + "  " + file->title);
      if (!index) break;
      showFood({fileNumber, *index});
    }
  }
}

}  // namespace foods
