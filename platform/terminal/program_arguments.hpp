// The command line of the programs of the family. They take no arguments,
// as the originals took none; `--version` and `--help` print and end the
// program, and anything else is refused with a one-line usage, so that a
// mistyped option is never silently ignored.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace platform::terminal {

// The exit status of a refused command line.
inline constexpr int kUsageStatus = 2;

// The version of NUMOLOG that this build is, as CMake's project version.
std::string_view projectVersion();

// "numo NUMOLOG VERSION 2.3A (numolog 2.3)": the family's version text and
// the project version, for `--version` of the programs and of nm2-data.
std::string versionLine(std::string_view programName);

// Answers the arguments after the program name. nullopt: there are none,
// run the program. Otherwise the help or the version has been written to
// `out` (status 0), or the usage line to `err` (kUsageStatus).
std::optional<int> answerArguments(std::string_view programName,
                                   std::span<const std::string_view> args, std::ostream& out,
                                   std::ostream& err);

}  // namespace platform::terminal
