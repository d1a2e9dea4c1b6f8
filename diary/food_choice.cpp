// Choosing a food: from the matches of what was typed across all food
// files, best first (the catalogue's search), or from the list of food
// files and then the list of that file's foods.
#include "diary/nm2_din.hpp"

namespace diary {
namespace {

constexpr std::string_view kListHint = "Move with the arrows and press Enter, or type the number.";

}  // namespace

std::optional<formats::food::Food> Nm2Din::chooseFood(const nutrition::FoodCatalogue& catalogue,
                                                      nutrition::FoodSearch& search,
                                                      const std::string& typed,
                                                      std::string& message) {
  if (typed.empty()) return chooseFoodFromFiles(catalogue);
  const std::vector<nutrition::SearchHit>& hits = search.find(typed);
  if (hits.empty()) {
    message = "No food matches \"" + typed + "\"";
    return std::nullopt;
  }
  std::vector<std::string> names;
  names.reserve(hits.size());
  for (const nutrition::SearchHit& hit : hits) names.push_back(catalogue.food(hit.place)->name);
  const std::string heading = "Foods that match \"" + typed + "\": " + std::to_string(hits.size());
  const auto chosen = chooseFromList(heading, kListHint, names);
  if (!chosen) return std::nullopt;
  return *catalogue.food(hits[static_cast<std::size_t>(*chosen - 1)].place);
}

std::optional<formats::food::Food> Nm2Din::chooseFoodFromFiles(
    const nutrition::FoodCatalogue& catalogue) {
  std::vector<int> numbers;
  std::vector<std::string> titles;
  for (const auto& [number, file] : catalogue.files()) {
    if (file.foods.empty()) continue;
    numbers.push_back(number);
    titles.push_back(formats::food::fileName(number) + "  " + file.title + " (" +
                     std::to_string(file.foods.size()) + ")");
  }
  for (;;) {
    const auto chosenFile = chooseFromList("The food files", kListHint, titles);
    if (!chosenFile) return std::nullopt;
    const int number = numbers[static_cast<std::size_t>(*chosenFile - 1)];
    const formats::food::FoodFile& file = *catalogue.file(number);
    std::vector<std::string> names;
    names.reserve(file.foods.size());
    for (const formats::food::Food& food : file.foods) names.push_back(food.name);
    const auto chosen =
        chooseFromList(formats::food::fileName(number) + "  " + file.title, kListHint, names);
    // Escape from the foods goes back to the files.
    if (chosen) return file.foods[static_cast<std::size_t>(*chosen - 1)];
  }
}

}  // namespace diary
