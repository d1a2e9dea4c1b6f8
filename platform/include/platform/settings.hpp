// The settings of the emulated PC. Only the platform reads the environment
// (in fromEnvironment); the programs read neither environment nor arguments.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

enum class GraphicsMethod { Auto, Sixel, Kitty, Text };

struct Settings {
  // The current directory of the emulated DOS: where bare names are looked
  // up. The terminal back end uses the process's working directory.
  std::filesystem::path startDirectory;
  // NUMOLOG_DRIVE_A .. NUMOLOG_DRIVE_Z; an unset drive maps to startDirectory.
  std::array<std::optional<std::filesystem::path>, 26> drives{};
  // NUMOLOG_PRINTER: "|command" pipes each job to the command, anything else
  // is a file that each job is appended to. Unset: `lp` when it is on PATH,
  // else LPT1.PRN in startDirectory.
  std::optional<std::string> printer;
  // NUMOLOG_GRAPHICS: auto, sixel, kitty or text.
  GraphicsMethod graphics = GraphicsMethod::Auto;
  // A NUMOLOG_GRAPHICS value that is none of the four, as it was given (it
  // counts as auto); the programs name it at start.
  std::optional<std::string> unknownGraphicsSetting;
  // Where installed programs live (the directory of the running executable);
  // a program file not found in the current directory is looked for here.
  std::filesystem::path programDirectory;
  // COLORTERM announced 24-bit colour.
  bool trueColor = false;

  // Reads the variables above from the environment, with startDirectory the
  // working directory and programDirectory the directory of `argv0`'s
  // executable (/proc/self/exe when available).
  static Settings fromEnvironment(const char* argv0);
};

// Parses a NUMOLOG_GRAPHICS value (any case); unknown values give Auto.
GraphicsMethod parseGraphicsMethod(const std::string& value);
// Whether the value is one of auto, sixel, kitty and text (any case).
bool isGraphicsMethodName(const std::string& value);

// The data that comes with NUMOLOG: share/numolog beside the directory of
// the executables, in an installation (PREFIX/bin, PREFIX/share/numolog) as
// in the build tree (build/bin, build/share/numolog). Empty without a
// directory of the programs.
std::filesystem::path shippedDataDirectory(const Settings& settings);

}  // namespace platform
