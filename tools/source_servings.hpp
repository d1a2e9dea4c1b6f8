// Foods of the database made into foods of the food files: the values of
// one serving of a household measure ("1 cup", "1/2 cup") from the values
// per 100 g and the measure's weight.
#pragma once

#include <optional>
#include <string>

#include "formats/food_file.hpp"
#include "tools/source_foods.hpp"

namespace tools {

// The measure as a serving: "1 cup", "1/2 cup", "1 1/2 tbsp", "2.5 oz".
std::string servingText(const SourceMeasure& measure);

// 100 g, the serving of a food without household measures.
SourceMeasure hundredGrams();

// The food with one serving of `measure`. Texts are put into the PC
// character set and cut to their fields; nullopt (with `problem` set) when
// a value of the serving does not fit a food file.
std::optional<formats::food::Food> foodOfSource(const SourceFood& source,
                                                const SourceMeasure& measure, std::string& problem);

}  // namespace tools
