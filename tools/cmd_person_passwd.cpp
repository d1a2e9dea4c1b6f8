// nm2-data person passwd: a person's new password.
#include "formats/record_bytes.hpp"
#include "tools/commands.hpp"
#include "tools/host_files.hpp"
#include "tools/installation_files.hpp"
#include "tools/passwords.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"
#include "tools/write_lock.hpp"

namespace tools {
namespace {
namespace personnel = formats::personnel;

constexpr std::string_view kHelp = R"(usage: nm2-data person passwd DIR PERSON
Gives PERSON (the data file name, in any case, or the person's record
number) a new password. When password protection is on, the person's
present password (or the master password) is asked for first. The new
password is asked for twice: at a masked prompt, or as two lines of the
standard input when it is not a terminal (the same password on each). It
is never taken from the command line. An empty password means that Enter
alone opens the person when protection is on. A password has at most 8
characters; letters count without regard to case.

The personnel file is written whole, under the installation's lock.

exit status: 0 changed, 1 an error (nothing changed), 2 a wrong command line.
)";

// The new password's stored form, typed twice.
std::string newStoredPassword(const std::string& name, PasswordReader& passwords,
                              bool& noPassword) {
  const SecretText first =
      passwords.read("New password for " + name + " (Enter for none): ", false);
  const SecretText again = passwords.read("Again, to confirm: ", false);
  if (first.view() != again.view()) {
    throw DataError("the two passwords differ; nothing was changed");
  }
  noPassword = first.empty();
  return storedFormOfNewPassword(first);
}

int runPersonPasswd(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR", "PERSON"});
  const Installation installation(args.positionals()[0], env.settings);
  std::string dataFile;
  std::string stored;
  bool noPassword = false;
  {
    const Configuration config = readConfiguration(installation);
    const Personnel people = readPersonnel(installation, config);
    const auto person = people.person(findPerson(people, args.positionals()[1]));
    requirePersonPassword(config, person, env.passwords);
    dataFile = formats::trimRight(person.dataFile);
    stored = newStoredPassword(fullNameOf(person), env.passwords, noPassword);
  }

  const auto lock = lockInstallation(installation, env.err);
  const Configuration config = readConfiguration(installation);
  Personnel people = readPersonnel(installation, config);
  const long record = findPerson(people, dataFile);
  auto person = people.person(record);
  person.storedPassword = stored;
  people.image.put(static_cast<std::size_t>(record), person.encode());
  const auto personnelPath = installation.placeForWriting(personnelDosPath(config));
  writeHostFile(personnelPath, people.image.bytes(), Existing::Replace, env.writeFaults);
  stored.assign(stored.size(), '\0');

  const std::string name = fullNameOf(person);
  env.out << printable("changed the password of " + name + " (person record " +
                       std::to_string(record) + ")")
          << '\n';
  if (noPassword && config.protectionOn()) {
    env.err << printable("note: " + name + " has no password: Enter alone opens this person")
            << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command& personPasswdCommand() {
  static const Command command{
      "person passwd", "give a person a new password", kHelp, {}, runPersonPasswd};
  return command;
}

}  // namespace tools
