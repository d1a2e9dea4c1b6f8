// nm2-data person remove: a person out of the personnel file, the person's
// files kept in the archive directory of the people directory.
#include <system_error>

#include "formats/person_files.hpp"
#include "formats/record_bytes.hpp"
#include "tools/commands.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/made_directories.hpp"
#include "tools/passwords.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"
#include "tools/write_lock.hpp"

namespace tools {
namespace {
namespace fs = std::filesystem;
namespace personnel = formats::personnel;

// The archive directory, inside the people directory.
constexpr std::string_view kArchiveDirectory = "ARCHIVE\\";

constexpr std::string_view kHelp = R"(usage: nm2-data person remove DIR PERSON
Removes PERSON (the data file name, in any case, or the person's record
number) from the personnel file. First the person's data file, and every
other file of the same base name in the people directory (the diary
journal; never DIETPRS.PRS or a .EXE, .CNF or .LCK file of the
installation), is moved into the archive directory ARCHIVE\ of the people
directory (made when missing), where it stays as it was: nothing is lost.
The persons after the removed one move up a record; the default person is
cleared when it was this person. When password protection is on, the
person's password (or the master password) is asked for.

The personnel file, the configuration and the moves are done all or
nothing, under the installation's lock. A file of the same name already in
the archive (an earlier person of that data file) is not replaced: the
command stops and changes nothing.

exit status: 0 removed, 1 an error (nothing changed), 2 a wrong command line.
)";

struct Removal {
  std::string name;
  long record = 0;
  std::vector<PlannedWrite> writes;
  std::vector<PlannedMove> moves;
  std::vector<std::string> archived;  // the DOS names moved
  std::string archiveDir;
  bool wasDefault = false;
};

// The files of the person's base name in the people directory (any
// extension, any case): the data file and the diary journal.
std::vector<fs::path> filesOf(const fs::path& peopleDirectory, std::string_view baseName) {
  std::vector<fs::path> files;
  std::error_code error;
  fs::directory_iterator entries(peopleDirectory, error);
  if (error) throw DataError("cannot list " + peopleDirectory.string() + ": " + error.message());
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.' || !personnel::isFileOfPerson(name, baseName)) continue;
    std::error_code kindError;
    if (fs::is_directory(entry.symlink_status(kindError))) continue;
    files.push_back(entry.path());
  }
  return files;
}

bool sharedDataFile(const Personnel& people, long record, const std::string& dataFile) {
  for (long n = 2; n <= people.recordCount; ++n) {
    if (n != record &&
        equalsIgnoringCase(formats::trimRight(people.person(n).dataFile), dataFile)) {
      return true;
    }
  }
  return false;
}

// The personnel file without record `removed`.
formats::RecordFile withoutRecord(const Personnel& people, long removed) {
  formats::RecordFile image(personnel::kRecordLength);
  const auto header = people.header();
  long next = 1;
  for (long n = 2; n <= people.recordCount; ++n) {
    if (n != removed) image.put(static_cast<std::size_t>(++next), people.person(n).encode());
  }
  image.put(1, personnel::HeaderRecord{std::to_string(next), header.versionText}.encode());
  return image;
}

Removal planRemoval(const Installation& installation, const std::string& dataFile,
                    MadeDirectories& made) {
  Removal plan;
  Configuration config = readConfiguration(installation);
  const Personnel people = readPersonnel(installation, config);
  plan.record = findPerson(people, dataFile);
  const auto person = people.person(plan.record);
  plan.name = fullNameOf(person);

  const std::string personnelPath = personnelDosPath(config);
  plan.writes.push_back(
      {installation.placeForWriting(personnelPath), withoutRecord(people, plan.record).bytes()});
  if (person.dataFile == config.person.defaultPerson) {
    plan.wasDefault = true;
    config.person.defaultPerson.clear();
    plan.writes.push_back(
        {installation.placeForWriting(formats::config::kFileName), config.encode()});
  }
  for (const auto& write : plan.writes) requireWritable(write.target, Existing::Replace);

  if (!personnel::isPlainBaseName(person.dataFile) ||
      sharedDataFile(people, plan.record, dataFile)) {
    return plan;  // no file is the person's alone
  }
  const std::string peopleDir = config.peopleDir();
  const auto peopleDirectory = installation.resolve(peopleDir.empty() ? "." : peopleDir);
  if (peopleDirectory.error != 0 || !peopleDirectory.exists) return plan;
  const std::vector<fs::path> files = filesOf(peopleDirectory.path, dataFile);
  if (files.empty()) return plan;

  const std::string archiveDir = peopleDir + std::string(kArchiveDirectory);
  plan.archiveDir = archiveDir;
  made.makeDosDirectories(installation, archiveDir);
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    const std::string archived = archiveDir + name;
    const auto found = installation.resolve(archived);
    if (found.exists) {
      std::string message = archived;
      message += " exists already (an earlier person of the data file ";
      message += dataFile;
      message += "): move it away first; nothing was changed";
      throw DataError(message);
    }
    plan.moves.push_back({file, installation.placeForWriting(archived)});
    plan.archived.push_back(peopleDir + name);
  }
  return plan;
}

int runPersonRemove(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "PERSON"});
  const Installation installation(args.positionals()[0], env.settings);
  std::string dataFile;
  {
    const Configuration config = readConfiguration(installation);
    const Personnel people = readPersonnel(installation, config);
    const auto person = people.person(findPerson(people, args.positionals()[1]));
    requirePersonPassword(config, person, env.passwords);
    dataFile = formats::trimRight(person.dataFile);
  }

  MadeDirectories made;
  const auto lock = lockInstallation(installation, env.err);
  const Removal plan = planRemoval(installation, dataFile, made);
  writeHostFiles(plan.writes, plan.moves, Existing::Replace, env.writeFaults);
  made.keep();
  env.out << printable("removed " + plan.name + " (person record " + std::to_string(plan.record) +
                       ")");
  for (const std::string& archived : plan.archived) {
    env.out << printable("; " + archived + " moved to " + plan.archiveDir);
  }
  env.out << (plan.wasDefault ? "; there is no default person now" : "") << '\n';
  return kExitOk;
}

}  // namespace

const Command& personRemoveCommand() {
  static const Command command{
      "person remove", "remove a person, archiving the person's files", kHelp, {}, runPersonRemove};
  return command;
}

}  // namespace tools
