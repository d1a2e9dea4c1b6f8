#include "platform/terminal/run_in_terminal.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/terminal/capabilities.hpp"
#include "platform/terminal/core_dumps.hpp"
#include "platform/terminal/program_arguments.hpp"
#include "platform/terminal/terminal_backend.hpp"
#include "platform/terminal/terminfo.hpp"
#include "platform/unwind.hpp"

namespace platform::terminal {
namespace {

constexpr int kNoTerminalStatus = 2;
constexpr int kStartFailedStatus = 1;
constexpr int kInternalErrorStatus = 70;  // EX_SOFTWARE

// Set by a program for the program it starts: the alternate screen is in
// force and shows the screen that program left. Taken out of the
// environment at once, so that nothing started later sees it.
constexpr const char* kHandOffVariable = "NUMOLOG_SCREEN_HANDED_OVER";

std::string programName(const char* argv0) {
  const std::string path = argv0 != nullptr ? argv0 : "numolog";
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool takeHandOffMark() {
  const char* mark = std::getenv(kHandOffVariable);
  const bool inherited = mark != nullptr && std::strcmp(mark, "1") == 0;
  ::unsetenv(kHandOffVariable);
  return inherited;
}

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The terminal type can position the cursor, by TERM and its terminfo entry.
bool terminalPositionsCursor() {
  const std::string term = environmentValue("TERM");
  const TerminfoPlaces places{environmentValue("TERMINFO"), environmentValue("HOME"),
                              environmentValue("TERMINFO_DIRS")};
  return positionsCursor(term, terminalHasCursorAddress(term, terminfoDirectories(places)));
}

// Printable ASCII of a value from the environment, for a message.
std::string shownValue(std::string_view value) {
  std::string shown;
  for (const char c : value) {
    shown += c >= ' ' && c <= '~' ? c : '?';
  }
  return shown;
}

TerminalOptions optionsFor(const Settings& settings, bool screenInherited) {
  TerminalOptions options;
  options.environment.term = environmentValue("TERM");
  options.environment.colorTerm = environmentValue("COLORTERM");
  options.environment.graphicsSetting = settings.graphics;
  options.screenInherited = screenInherited;
  return options;
}

// How the program left the emulated PC.
struct Ending {
  enum class Kind { Exit, Start, Signal };
  Kind kind = Kind::Exit;
  int status = 0;  // the exit status, or the signal
  ProgramStart start;
};

Ending runProgram(TerminalBackend& backend, const Settings& settings, ProgramMain program) {
  Pc pc(backend, settings);
  try {
    program(pc);
    backend.finish(pc.textScreen());
    return Ending{Ending::Kind::Exit, 0, {}};
  } catch (const ProgramEnd& end) {
    backend.finish(pc.textScreen());
    return Ending{Ending::Kind::Exit, end.exitCode, {}};
  } catch (const ProgramStart& start) {
    backend.handOver();
    return Ending{Ending::Kind::Start, 0, start};
  } catch (const TerminationRequest& request) {
    backend.finish(pc.textScreen());
    return Ending{Ending::Kind::Signal, request.signal, {}};
  }
}

// Replaces this process by the next program, with no arguments. Returns
// only when that failed.
int startProgram(TerminalBackend& backend, const ProgramStart& start, const std::string& name) {
  const std::string executable = start.executable.string();
  ::setenv(kHandOffVariable, "1", 1);
  char* const arguments[] = {const_cast<char*>(executable.c_str()), nullptr};
  ::execv(executable.c_str(), arguments);
  const int error = errno;
  ::unsetenv(kHandOffVariable);
  backend.restoreAll();
  std::fprintf(stderr, "%s: cannot start %s (%s): %s\n", name.c_str(), start.programName.c_str(),
               executable.c_str(), std::strerror(error));
  return kStartFailedStatus;
}

}  // namespace

int runInTerminal(int argc, char** argv, ProgramMain program) {
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  const std::string name = programName(argv0);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto status = answerArguments(name, args, std::cout, std::cerr)) {
    return *status;
  }
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    std::fprintf(stderr,
                 "%s: needs a terminal: start it in a terminal window, with its input and "
                 "output not redirected.\n",
                 name.c_str());
    return kNoTerminalStatus;
  }
  if (!terminalPositionsCursor()) {
    std::fprintf(stderr, "%s: NUMOLOG needs a terminal that can position the cursor (TERM=%s).\n",
                 name.c_str(), shownValue(environmentValue("TERM")).c_str());
    return kNoTerminalStatus;
  }
  // Typed passwords pass through memory that a core file would keep.
  disableCoreDumps();
  const bool screenInherited = takeHandOffMark();
  int signal = 0;
  try {
    const Settings settings = Settings::fromEnvironment(argv0 != nullptr ? argv0 : "");
    // Named once, by the program that starts the session: a program started
    // by another finds the alternate screen in force, where the text would
    // stand over the screen it takes over.
    if (settings.unknownGraphicsSetting && !screenInherited) {
      std::fprintf(stderr,
                   "%s: NUMOLOG_GRAPHICS=%s is not auto, sixel, kitty or text: using auto.\n",
                   name.c_str(), shownValue(*settings.unknownGraphicsSetting).c_str());
    }
    TerminalBackend backend(optionsFor(settings, screenInherited));
    const Ending ending = runProgram(backend, settings, program);
    switch (ending.kind) {
      case Ending::Kind::Exit:
        return ending.status;
      case Ending::Kind::Start:
        return startProgram(backend, ending.start, name);
      case Ending::Kind::Signal:
        signal = ending.status;
        break;
    }
  } catch (const TerminationRequest& request) {
    // During the start-up query; the back end has restored the terminal.
    signal = request.signal;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: internal error: %s\n", name.c_str(), error.what());
    return kInternalErrorStatus;
  } catch (...) {
    std::fprintf(stderr, "%s: internal error\n", name.c_str());
    return kInternalErrorStatus;
  }
  // The terminal is restored and the handlers are gone: end as the signal
  // would have ended us, so that the shell sees it.
  raiseWithDefaultAction(signal);
}

}  // namespace platform::terminal
