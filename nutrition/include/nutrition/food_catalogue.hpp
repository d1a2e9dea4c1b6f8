// The foods of an installation: every food file of the food directory,
// read through the format's reader from the bytes that the caller read from
// the disk (the programs through the emulated PC, nm2-data through its host
// files). Foods are found by their place (file and position) or by their
// number, which stays with a food wherever it moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/food_file.hpp"

namespace nutrition {

using formats::food::FileProblem;
using formats::food::Food;
using formats::food::FoodFile;

// The numbers of the database's own foods (NDB numbers) lie below this;
// foods a person adds are numbered from here on.
inline constexpr std::int32_t kFirstOwnFoodNumber = 100'000;

struct FoodPlace {
  int file = 0;   // 1-99
  int index = 0;  // the food's position in the file, from 0
  friend bool operator==(const FoodPlace&, const FoodPlace&) = default;
};

// A food file left out of the catalogue, and why.
struct SkippedFile {
  int file = 0;
  FileProblem problem = FileProblem::Damaged;
  std::string detail;
};

class FoodCatalogue {
 public:
  // Takes food file `fileNumber` (1-99) from its bytes. A file that cannot
  // be read stays out and is listed in skipped(); returns whether it was
  // taken.
  bool addFile(int fileNumber, std::span<const std::uint8_t> bytes);
  // Lists a file that the reader of the disk could not take at all (a
  // directory, a FIFO, a read error).
  void skipFile(int fileNumber, FileProblem problem, std::string detail);
  // Puts a new or changed file in, replacing what stood under its number.
  void putFile(int fileNumber, FoodFile file);
  // Takes the file of this number out, readable or skipped (it is gone).
  void removeFile(int fileNumber);

  const std::map<int, FoodFile>& files() const { return files_; }
  const FoodFile* file(int fileNumber) const;
  const Food* food(FoodPlace place) const;
  std::optional<FoodPlace> placeOf(std::int32_t foodNumber) const;
  const Food* foodNumbered(std::int32_t foodNumber) const;
  std::size_t foodCount() const;
  const std::vector<SkippedFile>& skipped() const { return skipped_; }

  // Numbers that more than one food holds (a file copied outside the
  // programs); the first in file order answers to such a number.
  const std::vector<std::int32_t>& repeatedNumbers() const;

  // The number for a new food: above every food's number and every number
  // that an ingredient names, so that a recipe whose ingredient was removed
  // never finds another food in its place; at least kFirstOwnFoodNumber.
  std::int32_t nextFoodNumber() const;

 private:
  // The index by number is rebuilt at the first look-up after a change, so
  // that reading 99 files builds it once.
  struct NumberIndex {
    std::unordered_map<std::int32_t, FoodPlace> places;
    std::vector<std::int32_t> repeated;
    std::int32_t highestNumber = 0;
    std::size_t foodCount = 0;
  };
  const NumberIndex& index() const;

  std::map<int, FoodFile> files_;
  std::vector<SkippedFile> skipped_;
  mutable std::optional<NumberIndex> index_;
};

}  // namespace nutrition
