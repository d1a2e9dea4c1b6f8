// make-activity-table CSV TBL: writes the shipped activity table
// (data/activities/ACTIVITY.TBL) from its source, activities.csv. The build
// target activity_table runs it; the tests check that the two agree.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "formats/activity_table.hpp"
#include "tools/activity_csv.hpp"
#include "tools/host_files.hpp"
#include "tools/tool_error.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make-activity-table activities.csv ACTIVITY.TBL\n";
    return tools::kExitUsage;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      throw tools::DataError(std::string("cannot read ") + argv[1]);
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto table = tools::readActivityCsv(text, argv[1]);
    tools::writeHostFile(argv[2], formats::activities::encodeActivityTable(table),
                         tools::Existing::Replace);
    std::cout << "wrote " << argv[2] << " (" << table.activities.size() << " activities)\n";
    return tools::kExitOk;
  } catch (const std::exception& error) {
    std::cerr << "make-activity-table: " << error.what() << '\n';
    return tools::kExitDataError;
  }
}
