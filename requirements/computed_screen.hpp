// The computed requirements, shown before anything is written: the 24
// values as the RDA record will hold them, under the labels the analysis
// shows them with, in two columns of 12, with the units and conversions
// they are given in.
#pragma once

#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "formats/config_file.hpp"
#include "formats/person_data_file.hpp"
#include "nutrition/requirement_inputs.hpp"

namespace requirements {

// The row of the questions asked below the values.
inline constexpr int kComputedQuestionRow = 22;
// The row above it, for a note to the question.
inline constexpr int kComputedNoteRow = 21;

void showComputedRequirements(common::CommonModule& common, std::string_view heading,
                              std::string_view inputsLine,
                              const formats::person_data::FieldRecord& record,
                              const formats::config::InstallationSettings& units);

// What the values were computed from, in one line: "Man of 30, 180 cm,
// 80 kg, moderately active; RMR by Mifflin-St Jeor".
std::string inputsSummary(const nutrition::RequirementInputs& inputs,
                          const formats::config::InstallationSettings& units);

}  // namespace requirements
