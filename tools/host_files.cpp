#include "tools/host_files.hpp"

#include <string>

#include "platform/host/plain_file.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace fs = std::filesystem;
namespace host = platform::host;
namespace {

// The failure of a write as the tool says it.
[[noreturn]] void refuseWrite(const host::FileResult& result) {
  const std::string path = result.path.string();
  switch (result.refusal) {
    case host::Refusal::SymbolicLink:
      throw DataError(path + " is a symbolic link; nm2-data does not write through links");
    case host::Refusal::NotPlainFile:
      throw DataError(path + " is not a plain file");
    case host::Refusal::Exists:
      throw DataError(path + " exists; use --force to replace it");
    case host::Refusal::None:
      break;
  }
  if (result.filesInPlace) {
    throw DataError("the files are written, but " + host::describe(result) +
                    ": they may not survive a power cut");
  }
  throw DataError("cannot write " + host::describe(result) + "; nothing was written");
}

}  // namespace

HostFile readHostFile(const fs::path& path, std::size_t limit_bytes) {
  host::ReadFile read = host::readPlainFile(path, limit_bytes);
  if (read.result.refusal == host::Refusal::NotPlainFile) {
    throw DataError(path.string() + " is not a plain file");
  }
  if (!read.result.ok()) throw DataError("cannot read " + host::describe(read.result));
  return {std::move(read.bytes), read.size_bytes};
}

std::vector<std::uint8_t> readWholeHostFile(const fs::path& path) {
  HostFile file = readHostFile(path, kLargestWholeFile_bytes);
  if (file.size_bytes > kLargestWholeFile_bytes) {
    throw DataError(path.string() + " is larger than " +
                    std::to_string(kLargestWholeFile_bytes >> 20) + " MiB");
  }
  return std::move(file.bytes);
}

void requireWritable(const fs::path& target, Existing existing) {
  if (const host::FileResult checked = host::checkTarget(target, existing); !checked.ok()) {
    if (checked.errnoValue != 0) throw DataError("cannot write " + host::describe(checked));
    refuseWrite(checked);
  }
}

void requireAbsent(const fs::path& target) {
  requireWritable(target, Existing::Refuse);
}

void writeHostFiles(std::span<const PlannedWrite> writes, std::span<const PlannedMove> moves,
                    Existing existing, host::WriteFaults* faults) {
  std::vector<host::FileWrite> files;
  for (const PlannedWrite& write : writes) files.push_back({write.target, write.bytes});
  std::vector<host::FileMove> moved;
  for (const PlannedMove& move : moves) moved.push_back({move.from, move.to});
  const host::FileResult result = host::commitFiles(files, moved, existing, faults);
  if (result.ok()) return;
  if (result.refusal == host::Refusal::Exists) {
    for (const host::FileMove& move : moved) {
      if (move.to == result.path) throw DataError(result.path.string() + " exists already");
    }
  }
  refuseWrite(result);
}

void writeHostFile(const fs::path& target, std::span<const std::uint8_t> bytes, Existing existing,
                   host::WriteFaults* faults) {
  const PlannedWrite write{target, {bytes.begin(), bytes.end()}};
  writeHostFiles(std::span(&write, 1), {}, existing, faults);
}

}  // namespace tools
