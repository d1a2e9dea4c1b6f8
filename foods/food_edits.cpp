#include "foods/food_edits.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "common/food_files.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace food = formats::food;

std::string fullText(int fileNumber) {
  return food::fileName(fileNumber) + " holds 99 foods, the most a food file holds";
}

// The file that a food goes into: as it is now, or new with its title.
// Refuses a file that has come or gone since the person chose it, and a
// full one.
std::optional<nutrition::FoodFile> receivingFile(const nutrition::FoodCatalogue& fresh,
                                                 int fileNumber,
                                                 const std::optional<std::string>& newTitle,
                                                 std::string& refusal) {
  const nutrition::FoodFile* file = fresh.file(fileNumber);
  if (newTitle) {
    if (!common::foodFileNumberFree(fresh, fileNumber)) {
      refusal = changedMeanwhile(fileNumber);
      return std::nullopt;
    }
    return nutrition::FoodFile{*newTitle, {}};
  }
  if (file == nullptr) {
    refusal = changedMeanwhile(fileNumber);
    return std::nullopt;
  }
  if (static_cast<int>(file->foods.size()) >= food::kMaxFoodsPerFile) {
    refusal = fullText(fileNumber);
    return std::nullopt;
  }
  return *file;
}

EditResult refused(std::string refusal) {
  return {{}, std::move(refusal)};
}

}  // namespace

FoodEdit addFoodEdit(int fileNumber, std::optional<std::string> newFileTitle,
                     nutrition::Food food) {
  return [fileNumber, newFileTitle = std::move(newFileTitle),
          food = std::move(food)](nutrition::FoodCatalogue& fresh) mutable -> EditResult {
    std::string refusal;
    auto file = receivingFile(fresh, fileNumber, newFileTitle, refusal);
    if (!file) return refused(refusal);
    food.number = fresh.nextFoodNumber();
    file->foods.push_back(food);
    fresh.putFile(fileNumber, std::move(*file));
    return {{fileNumber}, {}};
  };
}

FoodEdit replaceFoodEdit(nutrition::FoodPlace place, nutrition::Food seen,
                         nutrition::Food changed) {
  return [place, seen = std::move(seen),
          changed = std::move(changed)](nutrition::FoodCatalogue& fresh) -> EditResult {
    if (!stillThere(fresh, place, seen)) return refused(changedMeanwhile(place.file));
    nutrition::FoodFile file = *fresh.file(place.file);
    nutrition::Food& food = file.foods[static_cast<std::size_t>(place.index)];
    food = changed;
    food.number = seen.number;
    fresh.putFile(place.file, std::move(file));
    return {{place.file}, {}};
  };
}

FoodEdit removeFoodEdit(nutrition::FoodPlace place, nutrition::Food seen) {
  return [place, seen = std::move(seen)](nutrition::FoodCatalogue& fresh) -> EditResult {
    if (!stillThere(fresh, place, seen)) return refused(changedMeanwhile(place.file));
    nutrition::FoodFile file = *fresh.file(place.file);
    file.foods.erase(file.foods.begin() + place.index);
    fresh.putFile(place.file, std::move(file));
    return {{place.file}, {}};
  };
}

FoodEdit moveFoodEdit(nutrition::FoodPlace from, nutrition::Food seen, int toFile,
                      std::optional<std::string> newFileTitle, bool copy) {
  return [from, seen = std::move(seen), toFile, newFileTitle = std::move(newFileTitle),
          copy](nutrition::FoodCatalogue& fresh) -> EditResult {
    if (!stillThere(fresh, from, seen)) return refused(changedMeanwhile(from.file));
    std::string refusal;
    auto target = receivingFile(fresh, toFile, newFileTitle, refusal);
    if (!target) return refused(refusal);
    nutrition::Food moved = seen;
    if (copy) {
      moved.number = fresh.nextFoodNumber();
    } else {
      nutrition::FoodFile source = *fresh.file(from.file);
      source.foods.erase(source.foods.begin() + from.index);
      fresh.putFile(from.file, std::move(source));
    }
    target->foods.push_back(std::move(moved));
    fresh.putFile(toFile, std::move(*target));
    if (copy) return {{toFile}, {}};
    return {{from.file, toFile}, {}};
  };
}

FoodEdit titleEdit(int fileNumber, FileTitled titled, std::string title) {
  return [fileNumber, titled,
          title = std::move(title)](nutrition::FoodCatalogue& fresh) -> EditResult {
    nutrition::FoodFile file{title, {}};
    if (titled == FileTitled::Again) {
      const nutrition::FoodFile* now = fresh.file(fileNumber);
      // What another program added to the file meanwhile stays in it.
      if (now == nullptr) return refused(changedMeanwhile(fileNumber));
      file.foods = now->foods;
    } else if (!common::foodFileNumberFree(fresh, fileNumber)) {
      return refused(changedMeanwhile(fileNumber));
    }
    fresh.putFile(fileNumber, std::move(file));
    return {{fileNumber}, {}};
  };
}

std::vector<std::string> recipesUsing(const nutrition::FoodCatalogue& catalogue,
                                      std::int32_t number) {
  std::vector<std::string> names;
  for (const auto& [fileNumber, file] : catalogue.files()) {
    for (const nutrition::Food& recipe : file.foods) {
      const bool uses =
          std::any_of(recipe.ingredients.begin(), recipe.ingredients.end(),
                      [&](const auto& ingredient) { return ingredient.foodNumber == number; });
      if (uses) names.push_back(recipe.name);
    }
  }
  return names;
}

std::size_t recipeUsesFromOtherFiles(const nutrition::FoodCatalogue& catalogue, int fileNumber) {
  const nutrition::FoodFile* file = catalogue.file(fileNumber);
  if (file == nullptr) return 0;
  std::set<std::int32_t> numbers;
  for (const nutrition::Food& listed : file->foods) numbers.insert(listed.number);
  std::size_t uses = 0;
  for (const auto& [otherNumber, other] : catalogue.files()) {
    if (otherNumber == fileNumber) continue;
    for (const nutrition::Food& recipe : other.foods) {
      uses += static_cast<std::size_t>(std::count_if(
          recipe.ingredients.begin(), recipe.ingredients.end(),
          [&](const auto& ingredient) { return numbers.contains(ingredient.foodNumber); }));
    }
  }
  return uses;
}

}  // namespace foods
