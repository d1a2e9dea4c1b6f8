// Foods as CSV, the form of 'nm2-data foods export' and 'foods add-csv':
//   file,number,name,serving,grams,calories,protein,...,vit_d
// one row per food, values of one serving in full precision (to the
// thousandth, "0.005"), texts in UTF-8. The nutrient columns are named as
// the item columns of 'nm2-data import'. A recipe is written with its values
// per serving; its ingredients are not part of the CSV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/food_file.hpp"
#include "tools/problems.hpp"

namespace tools {

std::string foodCsvHeader();
std::string foodCsvRow(int fileNumber, const formats::food::Food& food);

struct FoodCsvRow {
  int line = 0;
  int fileColumn = 0;  // where the file and the number stand, for messages
  int numberColumn = 0;
  int file = 0;
  bool numberGiven = false;  // an empty number cell asks for a new number
  formats::food::Food food;
};

// Columns in any order; file, name and serving are required, the others may
// be left out (an empty value is 0, an empty grams cell a weight not known).
// Every problem goes to `problems` with its line and column: a file outside
// 1-99, a number below 1, a name or serving that is empty, too long or
// holds characters the PC lacks, a value that is not a number, below 0 or
// beyond 2147483.647. A header that cannot be read throws DataError at once.
std::vector<FoodCsvRow> readFoodCsv(std::string_view text, ProblemList& problems);

}  // namespace tools
