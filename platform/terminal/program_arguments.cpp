#include "platform/terminal/program_arguments.hpp"

#include <array>

#include "formats/version.hpp"

#ifndef NUMOLOG_PROJECT_VERSION
#error "NUMOLOG_PROJECT_VERSION is set by platform/CMakeLists.txt"
#endif

namespace platform::terminal {
namespace {

constexpr int kDoneStatus = 0;

struct ProgramSummary {
  std::string_view name;  // the executable
  std::string_view what;  // one line: what the program is
};

// The programs of the family, by the names they are started by.
constexpr std::array<ProgramSummary, 6> kPrograms{{
    {"numo", "NUMO, the central menu: the program you start; it starts the sections."},
    {"nm2-anl",
     "NM2-ANL, the analysis: one day, range averages and graphs against the requirements."},
    {"nm2-din", "NM2-DIN, the diary: the activities and meals of a day."},
    {"nm2-fod", "NM2-FOD, the foods: the food data files."},
    {"nm2-req", "NM2-REQ, the daily requirements."},
    {"nm2-cnf", "NM2-CNF, the utilities: the configuration, the persons, a new year."},
}};

constexpr std::string_view kSettingsHelp =
    "It takes no other arguments. Start it in a terminal of at least 80 x 25\n"
    "that can position the cursor, in the directory that holds the\n"
    "configuration NM2-FIG.CNF. The emulated PC reads these settings:\n"
    "  NUMOLOG_DRIVE_A .. NUMOLOG_DRIVE_Z  the host directory of a DOS drive\n"
    "                                      (default: the start directory)\n"
    "  NUMOLOG_PRINTER     |command pipes each report to the command; anything\n"
    "                      else is a file each report is appended to\n"
    "  NUMOLOG_GRAPHICS    auto, sixel, kitty or text: how graphs are shown\n";

std::string_view summaryOf(std::string_view programName) {
  for (const ProgramSummary& program : kPrograms) {
    if (program.name == programName) {
      return program.what;
    }
  }
  return "A program of NUMOLOG, a diet and nutrition diary.";
}

// The name as it is printed: printable ASCII only, whatever the file was
// called.
std::string printable(std::string_view name) {
  constexpr char kFirstPrintable = ' ';
  constexpr char kLastPrintable = '~';
  std::string shown;
  for (const char c : name) {
    shown += c >= kFirstPrintable && c <= kLastPrintable ? c : '?';
  }
  return shown;
}

void writeHelp(std::string_view name, std::ostream& out) {
  out << "usage: " << name << " [--version | --help]\n"
      << summaryOf(name) << '\n'
      << kSettingsHelp << "See " << name << "(1).\n";
}

}  // namespace

std::string_view projectVersion() {
  return NUMOLOG_PROJECT_VERSION;
}

std::string versionLine(std::string_view programName) {
  return printable(programName) + " NUMOLOG " + std::string(formats::kVersionText) + " (numolog " +
         std::string(projectVersion()) + ")";
}

std::optional<int> answerArguments(std::string_view programName,
                                   std::span<const std::string_view> args, std::ostream& out,
                                   std::ostream& err) {
  if (args.empty()) {
    return std::nullopt;
  }
  const std::string name = printable(programName);
  if (args.size() == 1 && (args[0] == "--version" || args[0] == "-V")) {
    out << versionLine(programName) << '\n';
    return kDoneStatus;
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    writeHelp(name, out);
    return kDoneStatus;
  }
  err << "usage: " << name << " [--version | --help] (the program takes no other arguments)\n";
  return kUsageStatus;
}

}  // namespace platform::terminal
