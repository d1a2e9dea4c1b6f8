// Changes of the food files, each a read-modify-write under the
// installation lock: the files are read anew (so that nothing another
// program wrote meanwhile is undone), the change is made to what was read,
// every recipe is computed anew from its ingredients, and every file that
// changed is written whole under a temporary name and renamed, all of them
// or none. A failed write shows the family's error line and changes
// nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/common_module.hpp"
#include "nutrition/food_catalogue.hpp"

namespace foods {

// What a change did to the food files read anew.
struct EditResult {
  std::vector<int> changedFiles;  // the files to write
  // Not empty: the change no longer fits what is on the disk (another
  // program changed it meanwhile, a file is full); nothing is written.
  std::string refusal;
};
using FoodEdit = std::function<EditResult(nutrition::FoodCatalogue& fresh)>;

struct ChangeOutcome {
  bool written = false;
  // Why nothing was written, or what the person should know of what was
  // (recipes that keep their values because an ingredient is gone).
  std::string message;
};

// Runs `edit` on the food files read anew under the lock and writes what it
// changed, with the recipes that follow from it. On success `catalogue` is
// the food files as written; otherwise it is as it was.
ChangeOutcome commitFoodChange(common::CommonModule& module, nutrition::FoodCatalogue& catalogue,
                               const FoodEdit& edit);

// Moves food file `fileNumber` into the archive directory ARCHIVE\ of the
// food directory (made when missing), under its own name or, when the
// archive holds that name already, FOOD07.001 .. FOOD07.999. Under the
// lock; the file is moved as it is, readable or not. On success
// `catalogue` is the food files read anew.
ChangeOutcome archiveFoodFile(common::CommonModule& module, nutrition::FoodCatalogue& catalogue,
                              int fileNumber);

// The archive directory of the food files ("C:\FOOD\ARCHIVE\").
std::string foodArchiveDirectory(const common::CommonModule& module);

// Whether the food at `place` of `fresh` is still the food the person
// chose (nothing changed it meanwhile).
bool stillThere(const nutrition::FoodCatalogue& fresh, nutrition::FoodPlace place,
                const nutrition::Food& seen);

// "FOOD07.FDT was changed by another program meanwhile; nothing was
// written": the refusal when a food is no longer as the person saw it.
std::string changedMeanwhile(int fileNumber);

}  // namespace foods
