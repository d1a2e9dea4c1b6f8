// Item 3: the manual requirements, the person's own targets, changed item
// by item in the table and written on confirmation. A person without them
// gets the RDA values offered, never a table of zeros.
#include <array>

#include "requirements/manual_table.hpp"
#include "requirements/nm2_req.hpp"
#include "requirements/screen_parts.hpp"

namespace requirements {
namespace person_data = formats::person_data;

void Nm2Req::changeManualRequirements() {
  if (!readRequirements()) {
    return;
  }
  if (holdsItems(requirements.manual)) {
    editManualRequirements(requirements.manual, "");
  } else if (holdsItems(requirements.rda)) {
    editManualRequirements(requirements.rda,
                           "Your Manual requirements are not set yet: the RDA values are offered");
  } else {
    statusMessage = "No requirements yet: item 2 computes them and offers them as Manual ones";
  }
}

void Nm2Req::editManualRequirements(const person_data::FieldRecord& start, std::string_view note) {
  ManualTable table(common, installation, "Manual requirements of " + personName(), start,
                    requirements.rda);
  // N at the question goes back to the table, with the values as typed.
  for (;;) {
    const auto values = table.run(note);
    if (!values) {
      return;
    }
    if (!askYesNo(common, kManualQuestionRow, "Write these as your Manual requirements")) {
      continue;
    }

    // Fields 25-30, which no report reads, stay as they were.
    person_data::FieldRecord manual = requirements.manual;
    for (int k = 1; k <= person_data::kItemCount; ++k) {
      manual.field[static_cast<std::size_t>(k)] = values->field[static_cast<std::size_t>(k)];
    }
    const std::array<RecordChange, 1> change{{{person_data::kManualRecord, manual.encode()}}};
    if (writeRecords(change)) {
      statusMessage = "Manual requirements written into " + dataFileName();
    }
    return;
  }
}

}  // namespace requirements
