// The names of the temporary files that writes use, in the directory of the
// file they will replace: ".nm2tmp.<process id>.<12 hex digits>.<NAME>".
// The dot hides them from directory listings; the process id tells whether
// the writer that made one is still running, so that one left behind by a
// killed writer can be told from one being written. Older versions of the
// data tool named them ".<NAME>.tmp-<12 hex digits>", without a process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::host {

inline constexpr std::string_view kTemporaryPrefix = ".nm2tmp.";

// A fresh temporary name for a file that will become `target`.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

struct TemporaryName {
  std::string forName;         // the name of the file it was to become
  std::optional<long> writer;  // the process that made it (none: an older tool)
};

// What a directory entry's name says when it is a temporary of a write.
std::optional<TemporaryName> parseTemporaryName(std::string_view fileName);

// Whether the process that made a temporary is still running.
bool writerIsRunning(const TemporaryName& name);

}  // namespace platform::host
