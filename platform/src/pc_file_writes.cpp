// Whole files on the Pc: reading a file at once, writing files whole
// (alone or all or nothing), renaming, removing, copying and moving files,
// making directories, listing plain files. The host work is done by
// platform/host, shared with the data tool; here DOS paths become host
// paths and failures DOS error numbers for the trap.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "directory_listing.hpp"
#include "host_errors.hpp"
#include "host_names.hpp"
#include "pc_state.hpp"
#include "platform/dos_error.hpp"
#include "platform/host/file_operations.hpp"
#include "platform/host/plain_file.hpp"
#include "platform/pc.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Where a DOS path leads on the host: the path (its last part as found, or
// as given when missing), or the DOS error of a path that cannot be used.
struct Target {
  fs::path path;
  int error = 0;
  bool exists = false;
};

Target targetOf(const DosPathMapper& paths, std::string_view dosPath) {
  if (dosPath.empty() || dosPath.find_first_of("*?") != std::string_view::npos) {
    return {{}, dos_error::kBadFileName, false};
  }
  const ResolvedPath resolved = paths.resolve(dosPath);
  return {resolved.path, resolved.error, resolved.exists};
}

// An existing file (53 when missing).
Target existingFile(const DosPathMapper& paths, std::string_view dosPath) {
  Target target = targetOf(paths, dosPath);
  if (target.error == 0 && !target.exists) target.error = dos_error::kFileNotFound;
  return target;
}

bool isDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// A DOS directory with its separator, so that a name can follow it
// ("" stays the current directory, "A:" the drive's).
std::string withSeparator(std::string_view dosDirectory) {
  std::string directory(dosDirectory);
  if (!directory.empty() && directory.back() != '\\' && directory.back() != '/' &&
      directory.back() != ':') {
    directory += '\\';
  }
  return directory;
}

// The host path a file moved into a DOS directory gets, or the error: 76
// for a directory that is missing, 58 for a name that is taken there
// (without regard to case, as DOS sees names).
Target moveTarget(const DosPathMapper& paths, const fs::path& file,
                  std::string_view toDosDirectory) {
  const std::string directory = withSeparator(toDosDirectory);
  const ResolvedPath place = paths.resolve(directory.empty() ? "." : directory);
  if (place.error != 0) return {{}, place.error, false};
  if (!place.exists || !isDirectory(place.path)) return {{}, dos_error::kPathNotFound, false};
  Target target = targetOf(paths, directory + file.filename().string());
  if (target.error == 0 && target.exists) target.error = dos_error::kFileAlreadyExists;
  return target;
}

// "C:\FOOD\*.FOD" as the directory "C:\FOOD\" and the pattern "*.FOD".
std::pair<std::string_view, std::string_view> splitPattern(std::string_view dosPattern) {
  const std::size_t cut = dosPattern.find_last_of("\\/:");
  if (cut == std::string_view::npos) return {{}, dosPattern};
  return {dosPattern.substr(0, cut + 1), dosPattern.substr(cut + 1)};
}

}  // namespace

bool Pc::State::retryUntilDone(const std::function<int()>& operation) {
  for (;;) {
    service();
    const int error = operation();
    if (error == 0) return true;
    if (!errors.retryAfter(error)) return false;
  }
}

std::optional<FileBytes> Pc::readFile(std::string_view dosPath, std::size_t limit_bytes) {
  State& state = *state_;
  std::optional<FileBytes> contents;
  state.retryUntilDone([&] {
    const Target file = existingFile(state.paths, dosPath);
    if (file.error != 0) return file.error;
    host::ReadFile read = host::readPlainFile(file.path, limit_bytes);
    if (!read.result.ok()) return dosErrorOf(read.result);
    contents = FileBytes{std::move(read.bytes), read.size_bytes};
    return 0;
  });
  return contents;
}

bool Pc::writeFile(std::string_view dosPath, std::span<const std::uint8_t> bytes,
                   Existing existing) {
  State& state = *state_;
  return state.retryUntilDone([&] {
    const Target target = targetOf(state.paths, dosPath);
    if (target.error != 0) return target.error;
    return dosErrorOf(
        host::writeWholeFile(target.path, bytes, existing, state.backend.writeFaults()));
  });
}

bool Pc::writeFiles(std::span<const FileWrite> writes, std::span<const FileMove> moves) {
  State& state = *state_;
  return state.retryUntilDone([&] {
    std::vector<host::FileWrite> hostWrites;
    for (const FileWrite& write : writes) {
      const Target target = targetOf(state.paths, write.dosPath);
      if (target.error != 0) return target.error;
      hostWrites.push_back({target.path, write.bytes});
    }
    std::vector<host::FileMove> hostMoves;
    for (const FileMove& move : moves) {
      const Target file = existingFile(state.paths, move.dosPath);
      if (file.error != 0) return file.error;
      const Target target = moveTarget(state.paths, file.path, move.toDosDirectory);
      if (target.error != 0) return target.error;
      hostMoves.push_back({file.path, target.path});
    }
    return dosErrorOf(
        host::commitFiles(hostWrites, hostMoves, Existing::Replace, state.backend.writeFaults()));
  });
}

bool Pc::renameFile(std::string_view fromDosPath, std::string_view toDosPath) {
  State& state = *state_;
  return state.retryUntilDone([&] {
    const Target file = existingFile(state.paths, fromDosPath);
    if (file.error != 0) return file.error;
    const Target target = targetOf(state.paths, toDosPath);
    if (target.error != 0) return target.error;
    if (target.exists) return dos_error::kFileAlreadyExists;
    const host::FileMove move{file.path, target.path};
    return dosErrorOf(
        host::commitFiles({}, std::span(&move, 1), Existing::Refuse, state.backend.writeFaults()));
  });
}

bool Pc::removeFile(std::string_view dosPath) {
  State& state = *state_;
  return state.retryUntilDone([&] {
    const Target file = existingFile(state.paths, dosPath);
    if (file.error != 0) return file.error;
    return dosErrorOf(host::removeFile(file.path));
  });
}

bool Pc::makeDirectory(std::string_view dosPath) {
  State& state = *state_;
  return state.retryUntilDone([&] {
    const Target target = targetOf(state.paths, dosPath);
    if (target.error != 0) return target.error;
    // MKDIR of a name that is taken, by a directory or a file, is 75.
    if (target.exists) return dos_error::kPathFileAccessError;
    const host::FileResult made = host::makeDirectory(target.path);
    if (made.errnoValue == EEXIST) return dos_error::kPathFileAccessError;
    return dosErrorOf(made);
  });
}

bool Pc::removeDirectory(std::string_view dosPath) {
  State& state = *state_;
  return state.retryUntilDone([&] {
    const ResolvedPath resolved = state.paths.resolve(dosPath);
    if (resolved.error != 0) return resolved.error;
    if (!resolved.exists) return dos_error::kPathNotFound;
    const host::FileResult removed = host::removeEmptyDirectory(resolved.path);
    if (removed.errnoValue == ENOTEMPTY || removed.errnoValue == EEXIST) {
      return dos_error::kPathFileAccessError;
    }
    return dosErrorOf(removed);
  });
}

bool Pc::copyFile(std::string_view fromDosPath, std::string_view toDosPath) {
  State& state = *state_;
  return state.retryUntilDone([&] {
    const Target file = existingFile(state.paths, fromDosPath);
    if (file.error != 0) return file.error;
    Target target = targetOf(state.paths, toDosPath);
    if (target.error == 0 && target.exists && isDirectory(target.path)) {
      target = targetOf(state.paths, withSeparator(toDosPath) + file.path.filename().string());
    }
    if (target.error != 0) return target.error;
    return dosErrorOf(host::copyWholeFile(file.path, target.path, state.backend.writeFaults()));
  });
}

bool Pc::moveFile(std::string_view fromDosPath, std::string_view toDosDirectory) {
  const FileMove move{std::string(fromDosPath), std::string(toDosDirectory)};
  return writeFiles({}, std::span(&move, 1));
}

std::optional<std::vector<std::string>> Pc::listFiles(std::string_view dosPattern) {
  State& state = *state_;
  std::optional<std::vector<std::string>> names;
  state.retryUntilDone([&] {
    const auto [dosDirectory, givenPattern] = splitPattern(dosPattern);
    const std::string_view pattern = givenPattern.empty() ? "*.*" : givenPattern;
    const ResolvedPath directory = state.paths.resolve(dosDirectory.empty() ? "." : dosDirectory);
    if (directory.error != 0) return directory.error;
    if (!directory.exists || !isDirectory(directory.path)) return dos_error::kPathNotFound;
    std::error_code error;
    fs::directory_iterator entries(directory.path, error);
    if (error) return dos_error::fromErrno(error.value());
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      std::error_code kindError;
      if (name.front() == '.' || !isShortName(name) || !entry.is_regular_file(kindError)) continue;
      if (matchesPattern(name, pattern)) found.push_back(upperCase(name));
    }
    std::sort(found.begin(), found.end());
    names = std::move(found);
    return 0;
  });
  return names;
}

bool Pc::fileExists(std::string_view dosPath) {
  state_->service();
  const Target target = targetOf(state_->paths, dosPath);
  std::error_code error;
  return target.error == 0 && target.exists && fs::is_regular_file(target.path, error);
}

bool Pc::directoryExists(std::string_view dosPath) {
  state_->service();
  const ResolvedPath resolved = state_->paths.resolve(dosPath);
  return resolved.error == 0 && resolved.exists && isDirectory(resolved.path);
}

}  // namespace platform
