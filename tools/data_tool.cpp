#include "tools/data_tool.hpp"

#include <array>
#include <cstring>
#include <exception>
#include <string>

#include "platform/host/descriptor_output.hpp"
#include "platform/terminal/program_arguments.hpp"
#include "tools/commands.hpp"
#include "tools/escaping_stream.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::string_view kProgram = "nm2-data";

std::array<const Command*, 16> commandList() {
  return {&initCommand(),         &personAddCommand(),
          &personListCommand(),   &personRemoveCommand(),
          &personPasswdCommand(), &importCommand(),
          &requirementsCommand(), &requirementsComputeCommand(),
          &exportCommand(),       &journalExportCommand(),
          &checkCommand(),        &demoCommand(),
          &graphCommand(),        &foodsImportCommand(),
          &foodsExportCommand(),  &foodsAddCsvCommand()};
}

void showOverview(std::ostream& out) {
  out << "usage: nm2-data COMMAND DIR ...\n"
         "       nm2-data --version\n"
         "Writes and reads the data files of an installation: the configuration\n"
         "NM2-FIG.CNF, the personnel file DIETPRS.PRS and each person's data file.\n"
         "DIR is the installation directory, where the programs are started.\n\n"
         "commands:\n";
  // The summaries stand in one column; a name too long for its place
  // has its summary on the next line.
  constexpr std::size_t kNameColumn = 15;
  constexpr std::size_t kGap = 1;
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
// arguments its name took. A name of two words is matched first, so that
// "requirements compute" is not taken for "requirements" with a directory
// named compute.
const Command* findCommand(const std::vector<std::string>& args, std::size_t& nameWords) {
  std::string secondWords;  // of the two-word commands whose first word matched
  for (const Command* command : commandList()) {
    const std::string_view name = command->name;
    const auto blank = name.find(' ');
    if (blank == std::string_view::npos || args[0] != name.substr(0, blank)) {
      continue;
    }
    const std::string_view second = name.substr(blank + 1);
    if (args.size() >= 2 && args[1] == second) {
      nameWords = 2;
      return command;
    }
    secondWords += (secondWords.empty() ? "" : ", ") + std::string(second);
  }
  for (const Command* command : commandList()) {
    if (args[0] == command->name) {
      nameWords = 1;
      return command;
    }
  }
  if (!secondWords.empty()) {
    throw UsageError("'" + args[0] + "' is followed by one of " + secondWords);
  }
  return nullptr;
}

// A command's results are only delivered when they were written: a full
// disk or a closed pipe on the standard output is an error of its own.
int checkedOutput(ToolEnvironment& env, std::string_view commandName) {
  env.out.flush();
  if (env.out) return kExitOk;
  // The tool's output passes an escaping stream on its way to the descriptor.
  const std::streambuf* buffer = env.out.rdbuf();
  if (const auto* escaping = dynamic_cast<const EscapingBuffer*>(buffer)) {
    buffer = escaping->targetBuffer();
  }
  const auto* descriptor = dynamic_cast<const platform::host::DescriptorOutput*>(buffer);
  const int error = descriptor != nullptr ? descriptor->failure() : 0;
  env.err << kProgram << ' ' << commandName << ": cannot write the standard output"
          << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
  return kExitDataError;
}

int runCommandLine(const std::vector<std::string>& args, ToolEnvironment& env) {
  if (args.empty()) {
    showOverview(env.err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    showOverview(env.out);
    return kExitOk;
  }
  if (args[0] == "--version" || args[0] == "-V") {
    if (args.size() > 1) {
      env.err << kProgram << ": --version takes no arguments\n";
      return kExitUsage;
    }
    env.out << platform::terminal::versionLine(kProgram) << '\n';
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
    const int status = command->run(arguments, env);
    return status == kExitOk ? checkedOutput(env, commandName) : status;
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

}  // namespace

int runDataTool(const std::vector<std::string>& args, ToolEnvironment& env) {
  // Everything the commands print passes the escaping streams: names, paths
  // and cells from files can hold any byte.
  EscapingStream out(env.out);
  EscapingStream err(env.err);
  ToolEnvironment escaped{out, err, env.passwords, env.settings, env.today, env.writeFaults};
  return runCommandLine(args, escaped);
}

}  // namespace tools
