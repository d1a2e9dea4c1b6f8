// The food files of the installation as the sections read them through the
// emulated PC: FOOD01.FDT .. FOOD99.FDT in the food directory that the
// configuration names. A file that cannot be read (cut short, too long, of
// another version, damaged, a directory or a FIFO in its name, a disk that
// refuses it) is left out and listed with its problem; it is never fatal
// and never written unasked.
#pragma once

#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "nutrition/food_catalogue.hpp"

namespace common {

// The food directory of the configuration with its separator ("C:\FOOD\").
std::string foodDirectory(const CommonModule& module);
// "C:\FOOD\FOOD07.FDT" for file 7.
std::string foodFilePath(const CommonModule& module, int fileNumber);

// Reads every food file of the food directory. No failure reaches the
// module's file trap (a missing directory is a catalogue without files);
// the file trap is selected again afterwards.
nutrition::FoodCatalogue readFoodFiles(CommonModule& module);

// Reads food file `fileNumber` anew into `catalogue`: taken when it can be
// read, listed as skipped when it cannot, dropped when it is gone.
void rereadFoodFile(CommonModule& module, nutrition::FoodCatalogue& catalogue, int fileNumber);

// Whether the catalogue holds a file, readable or not, under this number:
// a number that is free for a new file.
bool foodFileNumberFree(const nutrition::FoodCatalogue& catalogue, int fileNumber);

// The skipped file of this number, or nullptr.
const nutrition::SkippedFile* skippedFoodFile(const nutrition::FoodCatalogue& catalogue,
                                              int fileNumber);

// "FOOD07.FDT is cut short (300 of its 800 bytes)": a skipped file in words,
// in printable characters only.
std::string skippedFileText(const nutrition::SkippedFile& skipped);

}  // namespace common
