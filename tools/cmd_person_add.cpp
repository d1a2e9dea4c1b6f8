// nm2-data person add: a new person in the personnel file, with an empty
// data file.
#include "formats/record_bytes.hpp"
#include "tools/commands.hpp"
#include "tools/field_values.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
namespace personnel = formats::personnel;

constexpr std::string_view kHelp =
    R"(usage: nm2-data person add DIR --first NAME [--second NAME] --file BASE [options]
Adds a person at the end of the personnel file and writes the person's data
file BASE.PRS in the people directory: 372 records of 60 bytes, the days and
the requirements zero, the version record last.

The person's password is asked for at a masked prompt (twice), or read as one
line of the standard input when it is not a terminal. An empty password
means that Enter alone opens the person when protection is on. A password
has at most 8 characters; letters count without regard to case.

options:
  --first NAME    first part of the name (at most 25 characters)
  --second NAME   second part of the name (at most 25 characters)
  --file BASE     data file base name: 1-8 characters, no extension (stored
                  in capitals)
  --default       make the person the default person of the configuration
  --force         replace an existing data file of that name

exit status: 0 added, 1 an error (nothing written), 2 a wrong command line.
)";

int runPersonAdd(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const auto first = args.value("first");
  const auto file = args.value("file");
  if (!first || !file) throw UsageError("--first and --file are needed");
  const std::string name1 = personNameValue(*first, "--first");
  const std::string name2 = personNameValue(args.value("second").value_or(""), "--second");
  if (name1.empty() && name2.empty()) throw UsageError("the person needs a name");
  const std::string dataFile = dataFileNameValue(*file, "--file");
  const Existing existing = args.has("force") ? Existing::Replace : Existing::Refuse;

  const Installation installation(args.positionals()[0], env.settings);
  Configuration config = readConfiguration(installation);
  Personnel people = readPersonnel(installation, config);
  for (long n = 2; n <= people.recordCount; ++n) {
    if (equalsIgnoringCase(formats::trimRight(people.person(n).dataFile), dataFile)) {
      throw DataError("person record " + std::to_string(n) + " already has the data file " +
                      dataFile);
    }
  }
  if (people.recordCount >= personnel::kMaxRecords) {
    throw DataError("the personnel file is full (100 persons)");
  }
  const std::string dataDosPath = dataFileDosPath(config, dataFile);
  const auto dataPath = installation.placeForWriting(dataDosPath);
  if (existing == Existing::Refuse) requireAbsent(dataPath);
  const auto personnelPath = installation.placeForWriting(personnelDosPath(config));
  const auto configPath = installation.placeForWriting(formats::config::kFileName);

  const std::string fullName = name1 + (name2.empty() ? "" : " " + name2);
  std::string stored;
  bool noPassword = false;
  {
    const SecretText typed =
        env.passwords.read("Password for " + fullName + " (Enter for none): ", true);
    stored = storedFormOfNewPassword(typed);
    noPassword = typed.empty();
  }

  const long record = people.recordCount + 1;
  const auto header = people.header();
  people.image.put(static_cast<std::size_t>(record),
                   personnel::PersonRecord{name2, name1, stored, dataFile}.encode());
  people.image.put(1, personnel::HeaderRecord{std::to_string(record), header.versionText}.encode());

  writeHostFile(dataPath, newPersonDataImage().bytes(), existing);
  writeHostFile(personnelPath, people.image.bytes(), Existing::Replace);
  if (args.has("default")) {
    config.person.defaultPerson = dataFile;
    writeHostFile(configPath, config.encode(), Existing::Replace);
  }
  env.out << "added " << fullName << " as person record " << record << ", data file " << dataDosPath
          << (args.has("default") ? ", the default person" : "") << '\n';
  if (noPassword && config.protectionOn()) {
    env.err << "note: " << fullName << " has no password: Enter alone opens this person\n";
  }
  return kExitOk;
}

}  // namespace

const Command& personAddCommand() {
  static const Command command{"person add",
                               "add a person with an empty data file",
                               kHelp,
                               {{"first", "second", "file"}, {"default", "force"}},
                               runPersonAdd};
  return command;
}

}  // namespace tools
