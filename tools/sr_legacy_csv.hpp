// The SR Legacy download of the USDA database (the CSV form of the US food
// composition site), as a person has it at home: a directory holding
//   food.csv           fdc_id, data_type, description, food_category_id
//   nutrient.csv       id, name, unit_name, nutrient_nbr
//   food_nutrient.csv  fdc_id, nutrient_id, amount (per 100 g)
//   food_portion.csv   fdc_id, seq_num, amount, modifier, portion_description,
//                      measure_unit_id, gram_weight
// and, when present, food_category.csv (id, code, description),
// sr_legacy_food.csv (fdc_id, NDB_number) and measure_unit.csv (id, name).
// Columns are found by their names in the header line. Only the foods of
// data type sr_legacy_food are read; a food's number is its NDB number when
// sr_legacy_food.csv gives it, else its fdc_id.
#pragma once

#include <filesystem>

#include "tools/source_foods.hpp"

namespace tools {

// Throws DataError naming the file, the line and the column of every
// problem.
SourceDatabase readSrLegacyCsv(const std::filesystem::path& directory);

}  // namespace tools
