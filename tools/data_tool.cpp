#include "tools/data_tool.hpp"

#include <array>
#include <exception>

#include "tools/commands.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::string_view kProgram = "nm2-data";

std::array<const Command*, 9> commandList() {
  return {&initCommand(),         &personAddCommand(), &importCommand(),
          &requirementsCommand(), &exportCommand(),    &journalExportCommand(),
          &checkCommand(),        &demoCommand(),      &graphCommand()};
}

void showOverview(std::ostream& out) {
  out << "usage: nm2-data COMMAND DIR ...\n"
         "Writes and reads the data files of an installation: the configuration\n"
         "NM2-FIG.CNF, the personnel file DIETPRS.PRS and each person's data file.\n"
         "DIR is the installation directory, where the programs are started.\n\n"
         "commands:\n";
  // The summaries stand in one column; a name too long for its place
  // has its summary on the next line.
  constexpr std::size_t kNameColumn = 14;
  constexpr std::size_t kGap = 2;
  for (const Command* command : commandList()) {
    std::string name(command->name);
    if (name.size() + kGap > kNameColumn) {
      out << "  " << name << '\n';
      name.clear();
    }
    name.resize(kNameColumn, ' ');
    out << "  " << name << command->summary << '\n';
  }
  out << "\n'nm2-data COMMAND --help' describes a command.\n"
         "Passwords are typed at a masked prompt, or given as one line on the standard\n"
         "input when it is not a terminal; never on the command line.\n\n"
         "exit status: 0 done, 1 an error in the data or the files (nothing written),\n"
         "2 a wrong command line.\n";
}

// The command named by the first one or two arguments, and how many
// arguments its name took.
const Command* findCommand(const std::vector<std::string>& args, std::size_t& nameWords) {
  for (const Command* command : commandList()) {
    const std::string_view name = command->name;
    const auto blank = name.find(' ');
    if (blank == std::string_view::npos) {
      if (args[0] == name) {
        nameWords = 1;
        return command;
      }
    } else if (args[0] == name.substr(0, blank)) {
      if (args.size() < 2 || args[1] != name.substr(blank + 1)) {
        throw UsageError("'" + args[0] + "' is followed by " + std::string(name.substr(blank + 1)));
      }
      nameWords = 2;
      return command;
    }
  }
  return nullptr;
}

}  // namespace

int runDataTool(const std::vector<std::string>& args, ToolEnvironment& env) {
  if (args.empty()) {
    showOverview(env.err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    showOverview(env.out);
    return kExitOk;
  }
  std::string_view commandName = args[0];
  try {
    std::size_t nameWords = 0;
    const Command* command = findCommand(args, nameWords);
    if (command == nullptr) {
      env.err << kProgram << ": unknown command '" << args[0] << "'; '" << kProgram
              << " --help' lists the commands\n";
      return kExitUsage;
    }
    commandName = command->name;
    const Arguments arguments({args.begin() + static_cast<std::ptrdiff_t>(nameWords), args.end()},
                              command->options);
    if (arguments.has("help")) {
      env.out << command->help;
      return kExitOk;
    }
    return command->run(arguments, env);
  } catch (const UsageError& error) {
    env.err << kProgram << ' ' << commandName << ": " << error.what() << '\n'
            << "'" << kProgram << ' ' << commandName << " --help' shows how to use it\n";
    return kExitUsage;
  } catch (const DataError& error) {
    env.err << kProgram << ' ' << commandName << ": " << error.what() << '\n';
    return kExitDataError;
  } catch (const std::exception& error) {
    env.err << kProgram << ' ' << commandName << ": " << error.what() << '\n';
    return kExitDataError;
  }
}

}  // namespace tools
