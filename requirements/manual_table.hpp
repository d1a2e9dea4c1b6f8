// The manual requirements in the common table of input fields: the 24
// items in two columns of 12, each with its RDA value beside the field of
// its manual value. The person changes them item by item: Enter keeps a
// value, a number typed replaces it, F10 finishes, Escape leaves the table
// without a change. A value that a record cannot hold is refused where it
// was typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_module.hpp"
#include "common/field_table.hpp"
#include "formats/config_file.hpp"
#include "formats/person_data_file.hpp"

namespace requirements {

// The row of the question asked under the table when it is finished.
inline constexpr int kManualQuestionRow = 21;

class ManualTable {
 public:
  // `start` holds the values the fields start with (fields 1-24), `rda` the
  // values shown beside them.
  ManualTable(common::CommonModule& common, const formats::config::InstallationSettings& units,
              std::string heading, const formats::person_data::FieldRecord& start,
              const formats::person_data::FieldRecord& rda);

  // Draws the table (with `note` under the heading) and takes the fields
  // until F10 or Enter on the last one: the values, fields 1-24 of the
  // record to write. nullopt after Escape. A second run goes on with the
  // values typed in the first.
  std::optional<formats::person_data::FieldRecord> run(std::string_view note);

 private:
  void draw(std::string_view note);

  common::CommonModule& common_;
  platform::Pc& pc_;
  formats::config::InstallationSettings units_;
  std::string heading_;
  std::vector<common::TableField> fields_;
};

}  // namespace requirements
