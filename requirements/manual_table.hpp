// The manual requirements as a table of input fields: the 24 items on two
// pages of 12, each with the RDA value beside it for comparison and the
// manual value in a field of its own. The person changes them item by item:
// Enter keeps a value, a number typed replaces it, F7 takes the RDA value,
// Up, Down, PgUp and PgDn move, F10 finishes, and Escape leaves the table
// without a change. A value that does not fit a record is refused where it
// was typed.
#pragma once

#include <optional>
#include <string>

#include "common/common_module.hpp"
#include "formats/config_file.hpp"
#include "formats/person_data_file.hpp"
#include "requirements/field_entry.hpp"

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
  // until F10: the values, fields 1-24 of the record to write. nullopt
  // after Escape. A second run goes on from where the first one ended.
  std::optional<formats::person_data::FieldRecord> run(std::string_view note);

 private:
  void drawPage();
  void drawValue(int item);
  void drawFieldHint(int item);
  FieldSpec specOf(int item) const;
  // Takes what was typed; false (and the refusal shown) when refused.
  bool take(int item, const FieldEntry& entry);
  int page() const;

  common::CommonModule& common_;
  platform::Pc& pc_;
  formats::config::InstallationSettings units_;
  std::string heading_;
  std::string note_;
  formats::person_data::FieldRecord values_;
  formats::person_data::FieldRecord rda_;
  int item_ = 1;
};

}  // namespace requirements
