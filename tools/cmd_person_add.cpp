// nm2-data person add: a new person in the personnel file, with an empty
// data file.
#include "formats/password.hpp"
#include "formats/record_bytes.hpp"
#include "tools/commands.hpp"
#include "tools/field_values.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"
#include "tools/write_lock.hpp"

namespace tools {
namespace {
namespace personnel = formats::personnel;

constexpr std::string_view kHelp =
    R"(usage: nm2-data person add DIR --first NAME [--second NAME] --file BASE [options]
Adds a person at the end of the personnel file and writes the person's data
file BASE.PRS in the people directory: 372 records of 60 bytes, the days and
the requirements zero, the version record last with the year of the days.

The person's password is asked for at a masked prompt (twice), or read as one
line of the standard input when it is not a terminal. An empty password
means that Enter alone opens the person when protection is on. A password
has at most 8 characters; letters count without regard to case.

options:
  --first NAME    first part of the name (at most 25 characters)
  --second NAME   second part of the name (at most 25 characters)
  --file BASE     data file base name: 1-8 characters, no extension (stored
                  in capitals)
  --year YYYY     the year of the data file's days (default: the current
                  year); a data file holds one year
  --default       make the person the default person of the configuration
  --force         replace an existing data file of that name

The files are written all or nothing, under the installation's lock.

exit status: 0 added, 1 an error (nothing written), 2 a wrong command line.
)";

struct NewPerson {
  std::string name1;
  std::string name2;
  std::string dataFile;
  int year = 0;
  bool makeDefault = false;
  Existing existing = Existing::Refuse;

  std::string fullName() const { return name1 + (name2.empty() ? "" : " " + name2); }
};

// The files the addition writes, read and checked: called once before the
// password is asked for, so that nothing is asked in vain, and again under
// the lock.
struct Addition {
  Configuration config;
  long record = 0;
  std::vector<PlannedWrite> files;
};

Addition planAddition(const Installation& installation, const NewPerson& added,
                      const std::string& storedPassword) {
  Addition plan;
  plan.config = readConfiguration(installation);
  Personnel people = readPersonnel(installation, plan.config);
  for (long n = 2; n <= people.recordCount; ++n) {
    if (equalsIgnoringCase(formats::trimRight(people.person(n).dataFile), added.dataFile)) {
      throw DataError("person record " + std::to_string(n) + " already has the data file " +
                      added.dataFile);
    }
  }
  if (people.recordCount >= personnel::kMaxRecords) {
    throw DataError("the personnel file is full (100 persons)");
  }
  const auto dataPath = installation.placeForWriting(dataFileDosPath(plan.config, added.dataFile));
  requireWritable(dataPath, added.existing);
  const auto personnelPath = installation.placeForWriting(personnelDosPath(plan.config));
  requireWritable(personnelPath, Existing::Replace);

  plan.record = people.recordCount + 1;
  const auto header = people.header();
  people.image.put(
      static_cast<std::size_t>(plan.record),
      personnel::PersonRecord{added.name2, added.name1, storedPassword, added.dataFile}.encode());
  people.image.put(
      1, personnel::HeaderRecord{std::to_string(plan.record), header.versionText}.encode());
  plan.files.push_back({dataPath, newPersonDataImage(added.year).bytes()});
  plan.files.push_back({personnelPath, people.image.bytes()});
  if (added.makeDefault) {
    const auto configPath = installation.placeForWriting(formats::config::kFileName);
    requireWritable(configPath, Existing::Replace);
    plan.config.person.defaultPerson = added.dataFile;
    plan.files.push_back({configPath, plan.config.encode()});
  }
  return plan;
}

NewPerson newPersonOf(const Arguments& args, const ToolEnvironment& env) {
  const auto first = args.value("first");
  const auto file = args.value("file");
  if (!first || !file) throw UsageError("--first and --file are needed");
  NewPerson added;
  added.name1 = personNameValue(*first, "--first");
  added.name2 = personNameValue(args.value("second").value_or(""), "--second");
  if (added.name1.empty() && added.name2.empty()) throw UsageError("the person needs a name");
  added.dataFile = dataFileNameValue(*file, "--file");
  added.year = args.value("year") ? yearValue(*args.value("year"), "--year") : env.today.year;
  added.makeDefault = args.has("default");
  added.existing = args.has("force") ? Existing::Replace : Existing::Refuse;
  return added;
}

int runPersonAdd(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const NewPerson added = newPersonOf(args, env);
  const Installation installation(args.positionals()[0], env.settings);
  planAddition(installation, added, std::string(formats::kPasswordLength, ' '));

  std::string stored;
  bool noPassword = false;
  {
    const SecretText typed =
        env.passwords.read("Password for " + added.fullName() + " (Enter for none): ", true);
    stored = storedFormOfNewPassword(typed);
    noPassword = typed.empty();
  }

  const auto lock = lockInstallation(installation, env.err);
  const Addition plan = planAddition(installation, added, stored);
  writeHostFiles(plan.files, {}, Existing::Replace, env.writeFaults);
  env.out << "added " << added.fullName() << " as person record " << plan.record << ", data file "
          << dataFileDosPath(plan.config, added.dataFile) << " for " << added.year
          << (added.makeDefault ? ", the default person" : "") << '\n';
  if (noPassword && plan.config.protectionOn()) {
    env.err << "note: " << added.fullName() << " has no password: Enter alone opens this person\n";
  }
  return kExitOk;
}

}  // namespace

const Command& personAddCommand() {
  static const Command command{"person add",
                               "add a person with an empty data file",
                               kHelp,
                               {{"first", "second", "file", "year"}, {"default", "force"}},
                               runPersonAdd};
  return command;
}

}  // namespace tools
