// nm2-data person list: the persons of the personnel file.
#include "formats/data_file_year.hpp"
#include "formats/password.hpp"
#include "formats/record_bytes.hpp"
#include "platform/host/plain_file.hpp"
#include "tools/commands.hpp"
#include "tools/installation_files.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;

constexpr std::string_view kHelp = R"(usage: nm2-data person list DIR
Lists the persons of the personnel file, one a line: the record number
(what PERSON may be given as), the name, the data file, the year its days
belong to ("-" when the file names none yet, "missing" when the programs
would not find it), and whether the person is the default person and has a
password. Nothing is asked for and nothing is written.

exit status: 0 listed, 1 an error, 2 a wrong command line.
)";

constexpr std::size_t kNumberColumn_chars = 3;
constexpr std::size_t kNameColumn_chars = 30;
constexpr std::size_t kFileColumn_chars = 10;
constexpr std::size_t kYearColumn_chars = 9;

std::string column(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

// The year of a person's data file as the list shows it.
std::string yearOf(const Installation& installation, const Configuration& config,
                   const formats::personnel::PersonRecord& person) {
  if (!formats::personnel::isPlainBaseName(person.dataFile)) return "missing";
  const auto found = installation.resolve(dataFileDosPath(config, person.dataFile));
  if (found.error != 0 || !found.exists) return "missing";
  const platform::host::ReadFile file =
      platform::host::readPlainFile(found.path, kPersonDataLimit_bytes);
  if (!file.result.ok()) return "missing";
  const formats::RecordFile image(person_data::kRecordLength, file.bytes);
  const auto version =
      person_data::VersionRecord::decode(image.record(person_data::kVersionRecord));
  switch (person_data::yearState(version)) {
    case person_data::YearState::Blank:
      return "-";
    case person_data::YearState::Year:
      return version.yearText;
    case person_data::YearState::Unreadable:
      break;
  }
  return inQuotes(version.yearText);
}

int runPersonList(const Arguments& args, ToolEnvironment& env) {
  args.expectPositionals({"DIR"});
  const Installation installation(args.positionals()[0], env.settings);
  const Configuration config = readConfiguration(installation);
  const Personnel people = readPersonnel(installation, config);
  const std::string noPassword = formats::storedPasswordForm("");
  for (long n = 2; n <= people.recordCount; ++n) {
    const auto person = people.person(n);
    std::string flags;
    if (person.dataFile == config.person.defaultPerson) flags = "default, ";
    flags += person.storedPassword == noPassword ? "no password" : "password";
    std::string line = std::to_string(n);
    line.insert(0, line.size() < kNumberColumn_chars ? kNumberColumn_chars - line.size() : 0, ' ');
    line += "  ";
    line += column(fullNameOf(person), kNameColumn_chars);
    line += column(formats::trimRight(person.dataFile), kFileColumn_chars);
    line += column(yearOf(installation, config, person), kYearColumn_chars);
    line += flags;
    env.out << printable(line) << '\n';
  }
  const long persons = people.recordCount - 1;
  if (persons == 0) {
    env.out << "no persons yet (add them with 'nm2-data person add')\n";
  } else {
    env.out << persons << (persons == 1 ? " person" : " persons") << ", password protection "
            << (config.protectionOn() ? "on" : "off") << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command& personListCommand() {
  static const Command command{
      "person list", "list the persons of the personnel file", kHelp, {}, runPersonList};
  return command;
}

}  // namespace tools
