// Item 3: a food added to a file (or to a new file), its values typed as
// they stand on the label.
#include "common/food_picking.hpp"
#include "foods/food_edits.hpp"
#include "foods/food_form.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace food = formats::food;

constexpr std::size_t kNameInMessage = 40;

}  // namespace

void Nm2Fod::addFood() {
  const int fileNumber = common::pickFoodFile(common, catalogue, "Add a food to which file?",
                                              common::FileChoice::ReadableOrFree);
  if (fileNumber == 0) return;
  const std::string fileName = food::fileName(fileNumber);
  std::optional<std::string> newTitle;
  std::string title;
  if (const nutrition::FoodFile* file = catalogue.file(fileNumber)) {
    if (static_cast<int>(file->foods.size()) >= food::kMaxFoodsPerFile) {
      lastMessage = fileName + " holds 99 foods, the most a food file holds";
      return;
    }
    title = file->title;
  } else {
    newTitle = askFileTitle(fileName + " is a new food file", "");
    if (!newTitle) return;
    title = *newTitle;
  }

  FoodForm form(common, nutrition::Food{}, FormFields::All,
                "ADD A FOOD TO " + fileName + "  " + title);
  for (;;) {
    if (!form.edit()) {
      lastMessage = "Nothing was added";
      return;
    }
    if (confirm("Add " + form.food().name.substr(0, kNameInMessage) + " to " + fileName + "?")) {
      break;
    }
  }
  writeChange(addFoodEdit(fileNumber, newTitle, form.food()),
              form.food().name.substr(0, kNameInMessage) + " is added to " + fileName);
}

}  // namespace foods
