#include "tools/food_check.hpp"

#include "formats/food_file.hpp"
#include "nutrition/recipes.hpp"
#include "tools/food_directory.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {
namespace food = formats::food;

// "FOOD03.FDT food 100002 (Porridge)": where a food stands, in words.
std::string foodWhere(int fileNumber, const food::Food& listed) {
  return food::fileName(fileNumber) + " food " + std::to_string(listed.number) + " (" +
         printable(listed.name) + ")";
}

}  // namespace

void checkFoodFiles(const Installation& installation, const Configuration& config,
                    std::vector<std::string>& errors, std::vector<std::string>& notes) {
  const FoodDirectory directory(installation, config);
  const nutrition::FoodCatalogue catalogue = directory.read();
  for (const nutrition::SkippedFile& skipped : catalogue.skipped()) {
    errors.push_back(config.foodDir() + skippedText(skipped) + ": the programs leave it out");
  }
  for (const std::int32_t number : catalogue.repeatedNumbers()) {
    notes.push_back("food number " + std::to_string(number) +
                    " is held by more than one food; the first in file order answers to it");
  }
  for (const auto& [fileNumber, file] : catalogue.files()) {
    for (const food::Food& listed : file.foods) {
      if (!listed.isRecipe) continue;
      const nutrition::RecipeValues computed = nutrition::computeRecipe(listed, catalogue);
      for (const nutrition::RecipeFault& fault : computed.faults) {
        notes.push_back("the recipe " + foodWhere(fileNumber, listed) +
                        " keeps its values: " + nutrition::faultText(fault));
      }
    }
  }
}

}  // namespace tools
