// The food files of an installation (FOOD01.FDT .. FOOD99.FDT in the food
// directory its configuration names), read into a catalogue and written
// whole, through the same DOS paths the programs use.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "nutrition/food_catalogue.hpp"
#include "tools/food_packing.hpp"
#include "tools/host_files.hpp"
#include "tools/installation.hpp"
#include "tools/installation_files.hpp"

namespace tools {

class FoodDirectory {
 public:
  FoodDirectory(const Installation& installation, const Configuration& configuration);

  // "FOOD\FOOD07.FDT": the food directory and the file's name.
  std::string dosPath(int fileNumber) const;

  // The numbers of the food files that are there, whatever they hold.
  std::vector<int> presentFiles() const;

  // Every food file; the ones that cannot be read are in the catalogue's
  // skipped().
  nutrition::FoodCatalogue read() const;

  // Writes the files all or nothing, each whole under a temporary name and
  // renamed. Every file's place is checked (and, with Refuse, that it is
  // free) before the first is written. The caller holds the installation
  // lock from before it read what it changes. `faults`: a test's planned
  // failures.
  void write(const std::vector<PlannedFoodFile>& files, Existing existing,
             platform::host::WriteFaults* faults) const;

 private:
  const Installation& installation_;
  std::string foodDir_;
};

// "FOOD07.FDT is cut short (300 of its 800 bytes)": a skipped file in words.
std::string skippedText(const nutrition::SkippedFile& skipped);

}  // namespace tools
