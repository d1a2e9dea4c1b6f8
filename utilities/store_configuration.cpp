// Item 5: the configuration stored on another drive or directory, so that a
// disk of the installation holds the same NM2-FIG.CNF ("putting the other
// disks in the drive"). The file of the current directory is copied there
// whole; one that is there already is replaced only when the person says so.
#include <vector>

#include "common/dos_names.hpp"
#include "common/field_table.hpp"
#include "formats/config_file.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {
constexpr int kTextRow = 5;
constexpr int kFieldRow = 9;
constexpr int kValueColumn = 10;
constexpr int kQuestionRow = 12;
}  // namespace

void Nm2Cnf::storeConfiguration() {
  itemScreen("STORE THE CONFIGURATION ON ANOTHER DRIVE");
  pc.locate(kTextRow, 1);
  pc.print("NM2-FIG.CNF of this directory is copied to the drive or the directory you name,");
  pc.locate(kTextRow + 1, 1);
  pc.print("for example A: or A:\\DIET\\.  Put the disk in the drive first.");

  std::vector<common::TableField> fields{{.label = "Copy to",
                                          .row = kFieldRow,
                                          .valueColumn = kValueColumn,
                                          .width = static_cast<int>(common::kDirectoryWidth),
                                          .upperCase = true}};
  const auto check = [this](std::size_t, std::string& typed) -> std::optional<std::string> {
    const common::NameCheck directory = common::checkDosDirectory(typed);
    if (!directory.accepted()) return directory.problem;
    if (directory.name.empty()) return "Name a drive or a directory";
    if (!pc.directoryExists(directory.name)) {
      return "There is no " + directory.name + ": put the disk in, or name another";
    }
    typed = directory.name;
    return std::nullopt;
  };
  if (common::editFieldTable(common, fields, check) == common::TableEnd::Left) return;
  const std::string target = fields[0].value;
  if (target.empty()) return;

  const std::string copy = target + std::string(formats::config::kFileName);
  if (pc.fileExists(copy) &&
      !askYesNo(kQuestionRow, "There is an NM2-FIG.CNF on " + target + " already.  Replace it?")) {
    return;
  }
  if (writeUnderLock([&] { return pc.copyFile(formats::config::kFileName, copy); })) {
    menuMessage = "The configuration is stored on " + target;
  }
}

}  // namespace utilities
