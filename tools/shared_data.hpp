// The data that comes with NUMOLOG (the starter food files, the activity
// table): in share/numolog beside the directory of the executables, in an
// installation (PREFIX/bin, PREFIX/share/numolog) as in the build tree
// (build/bin, build/share/numolog).
#pragma once

#include <filesystem>

#include "platform/settings.hpp"

namespace tools {

// The shared data directory for executables in settings.programDirectory.
std::filesystem::path sharedDataDirectory(const platform::Settings& settings);

}  // namespace tools
