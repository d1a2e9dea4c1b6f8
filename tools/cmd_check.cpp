// nm2-data check: what the programs would refuse in an installation, and
// the temporary files of interrupted writes (removed with --repair).
#include "platform/host/file_operations.hpp"
#include "platform/host/temporary_names.hpp"
#include "tools/commands.hpp"
#include "tools/installation_check.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"
#include "tools/write_lock.hpp"

namespace tools {
namespace {

constexpr std::string_view kHelp = R"(usage: nm2-data check DIR [--repair]
Reads every file of the installation in DIR as the programs read them and
reports what they would refuse: a missing configuration, its version or a
NOT CONFIGURED status, a missing people directory or personnel file, the
personnel file's version and record count (not a number, below 1, above
101, beyond the end of the file), persons without a name, data file names
that are not plain base names, missing data files, a data file's version,
a data file's year that is not four digits, files that are not plain files,
file sizes that are not whole records, a damaged activity table, food files
the programs leave out (cut short, too long, of another version, damaged,
not plain files), and for each person's diary journal: damage, a year other
than the data file's, and every day record that differs from what its
journal day computes to (or whose totals do not fit 16 bits). Only the
records a file's format has are read. Notes point at what works but is
likely a mistake (a default person nobody has, two persons sharing a data
file, an empty master password with protection on, no activity table, a
recipe that cannot be computed from its ingredients and keeps its values, a
food number that two foods hold) and at temporary files that an
interrupted write left behind (hidden files named .nm2tmp.*).

options:
  --repair   remove the temporary files of interrupted writes (under the
             installation's lock; a write still under way is left alone)

exit status: 0 nothing would be refused, 1 something would, 2 a wrong
command line.
)";

// Removes what an interrupted write left, unless its writer came back to
// life meanwhile (a process id used again).
void repair(const Installation& installation, const CheckReport& report, ToolEnvironment& env) {
  if (report.leftTemporaries.empty()) return;
  const auto lock = lockInstallation(installation, env.err);
  for (const auto& path : report.leftTemporaries) {
    const auto name = platform::host::parseTemporaryName(path.filename().string());
    if (!name || platform::host::writerIsRunning(*name)) continue;
    const platform::host::FileResult removed = platform::host::removeFile(path);
    if (!removed.ok()) {
      throw DataError("cannot remove " + platform::host::describe(removed));
    }
    env.out << "removed " << printable(path.string()) << '\n';
  }
}

int runCheck(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const Installation installation(args.positionals()[0], env.settings);
  const CheckReport report = checkInstallation(installation);
  for (const auto& text : report.errors) env.out << "error: " << printable(text) << '\n';
  for (const auto& text : report.notes) env.out << "note: " << printable(text) << '\n';
  if (args.has("repair")) repair(installation, report, env);
  if (!report.errors.empty()) {
    env.out << report.errors.size() << (report.errors.size() == 1 ? " error" : " errors")
            << ": the programs would refuse this installation\n";
    return kExitDataError;
  }
  env.out << "ok: " << report.persons << (report.persons == 1 ? " person" : " persons")
          << ", nothing the programs would refuse\n";
  return kExitOk;
}

}  // namespace

const Command& checkCommand() {
  static const Command command{
      "check", "report what the programs would refuse", kHelp, {{}, {"repair"}}, runCheck};
  return command;
}

}  // namespace tools
