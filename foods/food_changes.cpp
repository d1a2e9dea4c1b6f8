#include "foods/food_changes.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "common/food_files.hpp"
#include "common/write_errors.hpp"
#include "formats/food_file.hpp"
#include "nutrition/recipes.hpp"

namespace foods {
namespace {

namespace food = formats::food;

constexpr std::string_view kArchiveName = "ARCHIVE";
// After the error line of a failed write, for the menu.
constexpr std::string_view kNothingWritten = "Nothing was written";
constexpr int kLastArchiveNumber = 999;
constexpr std::size_t kArchiveNumberDigits = 3;

// The installation lock, or nothing when it could not be had (the error
// line has been shown then).
std::optional<platform::InstallationLock> lockFoodFiles(common::CommonModule& module) {
  std::optional<platform::InstallationLock> lock;
  common::writeWithErrorLine(module, [&] {
    lock = module.pc.lockInstallation();
    return lock.has_value();
  });
  return lock;
}

// A DOS directory without its closing separator, as MKDIR takes it.
std::string withoutSeparator(std::string directory) {
  if (directory.size() > 1 && directory.back() == '\\') directory.pop_back();
  return directory;
}

// The directory is there, or made; false when making it failed.
bool directoryReady(platform::Pc& pc, const std::string& directory) {
  if (directory.empty() || pc.directoryExists(directory)) return true;
  return pc.makeDirectory(withoutSeparator(directory));
}

// The recipes by number and what is wrong with each.
std::set<std::pair<std::int32_t, nutrition::RecipeProblem>> faultsOf(
    const nutrition::FoodCatalogue& catalogue, const nutrition::RecipeUpdate& update) {
  std::set<std::pair<std::int32_t, nutrition::RecipeProblem>> faults;
  for (const nutrition::PlacedFault& placed : update.faults) {
    if (const nutrition::Food* recipe = catalogue.food(placed.recipe)) {
      faults.emplace(recipe->number, placed.fault.problem);
    }
  }
  return faults;
}

// What the person should know of recipes that the change left without
// new values: the first that has a new fault, and how many more.
std::string newFaultsMessage(
    const nutrition::FoodCatalogue& catalogue, const nutrition::RecipeUpdate& update,
    const std::set<std::pair<std::int32_t, nutrition::RecipeProblem>>& before) {
  std::vector<const nutrition::PlacedFault*> fresh;
  for (const nutrition::PlacedFault& placed : update.faults) {
    const nutrition::Food* recipe = catalogue.food(placed.recipe);
    if (recipe != nullptr && !before.contains({recipe->number, placed.fault.problem})) {
      fresh.push_back(&placed);
    }
  }
  if (fresh.empty()) return {};
  const nutrition::Food& recipe = *catalogue.food(fresh.front()->recipe);
  std::string message = "The recipe " + recipe.name +
                        " keeps its values: " + nutrition::faultText(fresh.front()->fault);
  if (fresh.size() > 1) message += " (and " + std::to_string(fresh.size() - 1) + " more)";
  return message;
}

// FOOD07.FDT when the archive does not hold it yet, else the first free of
// FOOD07.001 .. FOOD07.999; empty when none is free.
std::string freeArchiveName(platform::Pc& pc, const std::string& archive, int fileNumber) {
  std::string name = food::fileName(fileNumber);
  const auto taken = [&](const std::string& candidate) {
    return pc.fileExists(archive + candidate) || pc.directoryExists(archive + candidate);
  };
  if (!taken(name)) return name;
  const std::string base = name.substr(0, name.find('.') + 1);  // "FOOD07."
  for (int n = 1; n <= kLastArchiveNumber; ++n) {
    std::string candidate = std::to_string(n);
    candidate.insert(0, kArchiveNumberDigits - candidate.size(), '0');
    candidate.insert(0, base);
    if (!taken(candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string foodArchiveDirectory(const common::CommonModule& module) {
  return common::foodDirectory(module) + std::string(kArchiveName) + "\\";
}

bool stillThere(const nutrition::FoodCatalogue& fresh, nutrition::FoodPlace place,
                const nutrition::Food& seen) {
  const nutrition::Food* now = fresh.food(place);
  return now != nullptr && *now == seen;
}

std::string changedMeanwhile(int fileNumber) {
  return food::fileName(fileNumber) +
         " was changed by another program meanwhile; nothing was written";
}

ChangeOutcome commitFoodChange(common::CommonModule& module, nutrition::FoodCatalogue& catalogue,
                               const FoodEdit& edit) {
  const auto lock = lockFoodFiles(module);
  if (!lock) return {false, std::string(kNothingWritten)};
  nutrition::FoodCatalogue fresh = common::readFoodFiles(module);
  // Recipes that were behind their ingredients before the change are
  // brought up to date with it; the faults they had are not news.
  const nutrition::RecipeUpdate before = nutrition::updateRecipes(fresh);
  const auto faultsBefore = faultsOf(fresh, before);
  const EditResult result = edit(fresh);
  if (!result.refusal.empty()) return {false, result.refusal};
  const nutrition::RecipeUpdate after = nutrition::updateRecipes(fresh);

  std::set<int> changed(result.changedFiles.begin(), result.changedFiles.end());
  changed.insert(before.changedFiles.begin(), before.changedFiles.end());
  changed.insert(after.changedFiles.begin(), after.changedFiles.end());
  std::vector<std::vector<std::uint8_t>> encoded;
  try {
    for (const int n : changed) encoded.push_back(food::encodeFoodFile(*fresh.file(n)));
  } catch (const std::invalid_argument& failure) {
    return {false, std::string("Nothing was written: ") + failure.what()};
  }
  std::vector<platform::FileWrite> writes;
  writes.reserve(changed.size());
  auto bytes = encoded.begin();
  for (const int n : changed) writes.push_back({common::foodFilePath(module, n), *bytes++});

  platform::Pc& pc = module.pc;
  const bool written = common::writeWithErrorLine(module, [&] {
    return directoryReady(pc, common::foodDirectory(module)) && pc.writeFiles(writes);
  });
  if (!written) return {false, std::string(kNothingWritten)};
  std::string message = newFaultsMessage(fresh, after, faultsBefore);
  catalogue = std::move(fresh);
  return {true, std::move(message)};
}

ChangeOutcome archiveFoodFile(common::CommonModule& module, nutrition::FoodCatalogue& catalogue,
                              int fileNumber) {
  const auto lock = lockFoodFiles(module);
  if (!lock) return {false, std::string(kNothingWritten)};
  platform::Pc& pc = module.pc;
  const std::string archive = foodArchiveDirectory(module);
  std::string archivedAs;
  bool noFreeName = false;
  const bool moved = common::writeWithErrorLine(module, [&] {
    if (!directoryReady(pc, archive)) return false;
    archivedAs = freeArchiveName(pc, archive, fileNumber);
    noFreeName = archivedAs.empty();
    return !noFreeName &&
           pc.renameFile(common::foodFilePath(module, fileNumber), archive + archivedAs);
  });
  if (noFreeName) return {false, "The archive " + archive + " has no free name left"};
  if (!moved) return {false, std::string(kNothingWritten)};
  catalogue = common::readFoodFiles(module);
  return {true, food::fileName(fileNumber) + " is kept in " + archive + archivedAs};
}

}  // namespace foods
