// The temporary files of writes (platform/host/temporary_names.hpp) found
// in the directories the programs write to. A write that was killed (kill
// -9, a power cut) leaves its temporary behind; `check` lists them and
// `check --repair` removes those whose writer is no longer running.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/host/temporary_names.hpp"

namespace tools {

struct FoundTemporary {
  std::filesystem::path path;
  platform::host::TemporaryName name;
  bool writerRunning = false;  // a write in progress: left alone
};

// Each directory once, in the order given; directories that cannot be read
// are passed over.
std::vector<FoundTemporary> findTemporaries(const std::vector<std::filesystem::path>& directories);

}  // namespace tools
