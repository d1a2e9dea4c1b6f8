// Helpers of the fault tests: an installation whose files a test spoils one
// at a time, headless runs of the two programs on it, a run in a child
// process without root's rights (so that file permissions count), and a
// snapshot of a directory tree to show that nothing changed.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nm2_anl.hpp"
#include "menu/numo.hpp"
#include "tests/support/headless_harness.hpp"
#include "tests/support/installation_fixture.hpp"

namespace faults {

namespace fs = std::filesystem;
using platform::headless::Outcome;
using Kind = platform::headless::Outcome::Kind;

// ---- The files ----

inline std::string configurationFile(bool protection = false) {
  return test_support::configurationBytes({.defaultPerson = "JSMITH",
                                           .passwordProtection = protection ? "Y" : "N",
                                           .foodDir = "FOOD\\",
                                           .peopleDir = "PEOPLE\\"});
}

// JOHN SMITH (data file JSMITH, password SECRET) and MARY JONES (MARY, no
// password).
inline std::vector<test_support::Person> standardPersons() {
  return {{"JOHN", "SMITH", test_support::storedPasswordOf("SECRET"), "JSMITH"},
          {"MARY", "JONES", std::string(test_support::kStoredBlanks), "MARY"}};
}

inline std::string personnelFile(
    std::string_view countText,
    const std::vector<test_support::Person>& persons = standardPersons()) {
  return test_support::personnelBytes(countText, test_support::kCurrentVersion, persons);
}

// A data file of the current version: day d (1-366) holds the weight 150
// and 2000 + d calories eaten; the requirements are 100 each.
inline constexpr int kWeightField = 3;
inline constexpr int kCaloriesEatenField = 4;
inline std::string dataFile() {
  using test_support::DataFile;
  DataFile file;
  for (int day = 1; day <= 366; ++day) {
    file.field(day, kWeightField, 150).field(day, kCaloriesEatenField, 2000 + day);
  }
  for (int k = 1; k <= 24; ++k) {
    file.field(DataFile::kManualRecord, k, 100).field(DataFile::kRdaRecord, k, 100);
  }
  return file.bytes();
}

inline constexpr std::string_view kConfigurationFile = "NM2-FIG.CNF";
inline constexpr std::string_view kPersonnelFile = "PEOPLE/DIETPRS.PRS";
inline constexpr std::string_view kDataFile = "PEOPLE/JSMITH.PRS";

struct InstallationOptions {
  bool protection = false;
  // Empty program files NUMO.EXE, NM2-ANL.EXE ... in the directory: a
  // headless run ends when a program is started. Programs run in a real
  // terminal find the built programs instead.
  bool programFiles = true;
};

// The whole installation: configuration, personnel file and both data
// files.
inline void writeInstallation(const test_support::TempDir& dir, InstallationOptions options = {}) {
  dir.write(kConfigurationFile, configurationFile(options.protection));
  dir.write(kPersonnelFile, personnelFile("3"));
  dir.write(kDataFile, dataFile());
  dir.write("PEOPLE/MARY.PRS", dataFile());
  if (!options.programFiles) return;
  for (const char* program :
       {"NUMO.EXE", "NM2-ANL.EXE", "NM2-DIN.EXE", "NM2-FOD.EXE", "NM2-REQ.EXE", "NM2-CNF.EXE"}) {
    dir.write(program, std::string_view{});
  }
}

// Replaces a file of the installation by a directory of the same name.
inline void makeDirectoryInPlaceOf(const test_support::TempDir& dir, std::string_view file) {
  fs::remove(dir.path() / file);
  fs::create_directory(dir.path() / file);
}

// Makes a file `size` bytes long without writing them (a sparse file).
inline void growTo(const test_support::TempDir& dir, std::string_view file, std::uintmax_t size) {
  fs::resize_file(dir.path() / file, size);
}

// ---- What a run left ----

struct RunResult {
  Kind kind = Kind::Ended;
  int exitCode = 0;
  std::string startedProgram;
  std::vector<std::string> rows;  // rows 1-25

  // Whether some row holds the text.
  bool shows(std::string_view text) const {
    for (const std::string& row : rows) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string dump() const {
    std::string all;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (!rows[r].empty()) all += std::to_string(r + 1) + "|" + rows[r] + "\n";
    }
    return all;
  }
};

// NM2-ANL's end after an error other than a missing file: the error number
// on the cleared screen, a line read, then the error reported once more as
// the program stops.
inline void expectAnalysisAccessError(const RunResult& result) {
  EXPECT_EQ(result.kind, Kind::Ended) << result.dump();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.rows[0], " 75") << result.dump();
  EXPECT_TRUE(result.shows("Error 75: Path/File access error")) << result.dump();
}

inline RunResult resultOf(const Outcome& outcome, const platform::TextScreen& screen) {
  return {outcome.kind, outcome.exitCode, outcome.startedProgram, test_support::screenRows(screen)};
}

using ProgramEntry = void (*)(platform::Pc&);

// One headless run of a program in the harness's directory with `keys`.
inline RunResult runProgram(test_support::Harness& h, ProgramEntry program, std::string_view keys) {
  h.backend.type(keys);
  const Outcome outcome = h.run(program);
  return resultOf(outcome, h.pc.textScreen());
}

// ---- Without root's rights ----

// The user the unprivileged runs take on (nobody).
inline constexpr uid_t kUnprivilegedId = 65534;
inline constexpr int kCannotDropRights = 77;

inline std::string encodeResult(const RunResult& result) {
  std::string out = std::to_string(static_cast<int>(result.kind)) + "\n" +
                    std::to_string(result.exitCode) + "\n" + result.startedProgram + "\n";
  for (const std::string& row : result.rows) out += std::to_string(row.size()) + ":" + row;
  return out;
}

inline RunResult decodeResult(const std::string& in) {
  RunResult result;
  std::size_t at = 0;
  const auto line = [&] {
    const std::size_t end = in.find('\n', at);
    std::string value = in.substr(at, end - at);
    at = end + 1;
    return value;
  };
  result.kind = static_cast<Kind>(std::stoi(line()));
  result.exitCode = std::stoi(line());
  result.startedProgram = line();
  while (at < in.size()) {
    const std::size_t colon = in.find(':', at);
    const std::size_t length = std::stoul(in.substr(at, colon - at));
    result.rows.push_back(in.substr(colon + 1, length));
    at = colon + 1 + length;
  }
  return result;
}

// Runs `body` where file permissions count and returns what it returned:
// in-process for an ordinary user; as root, in a forked child that has
// given up root for the unprivileged user (the directory tree must be open
// to it). nullopt when the rights cannot be dropped (the caller skips).
inline std::optional<std::string> inChildWithoutRoot(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
        ::setuid(kUnprivilegedId) != 0 || ::geteuid() == 0) {
      ::_exit(kCannotDropRights);
    }
    const std::string answer = body();
    std::size_t done = 0;
    while (done < answer.size()) {
      const ssize_t wrote = ::write(pipeEnds[1], answer.data() + done, answer.size() - done);
      if (wrote <= 0) ::_exit(1);
      done += static_cast<std::size_t>(wrote);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

inline std::optional<RunResult> runWithoutRoot(const std::function<RunResult()>& body) {
  const std::optional<std::string> answer =
      inChildWithoutRoot([&] { return encodeResult(body()); });
  if (!answer) return std::nullopt;
  return decodeResult(*answer);
}

// Opens the tree below the harness's directory to the unprivileged user
// (the temporary directory is made for its owner only).
inline void openTreeToOthers(const fs::path& root) {
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const bool directory = entry.is_directory();
    fs::permissions(entry.path(), directory ? fs::perms(0755) : fs::perms(0644));
  }
}

// Takes the installation's lock once and gives it back, so that the lock
// file is there as the first program that locked left it: a read-only tree
// then still has its lock file to lock. False when the lock failed.
inline bool leaveLockFile(const fs::path& root) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(root));
  return pc.lockInstallation().has_value();
}

// ---- Snapshots ----

// Makes every file and directory of a tree read-only for everyone, and
// gives the owner its rights back when it goes, so that the tree can be
// removed.
class ReadOnlyTree {
 public:
  explicit ReadOnlyTree(fs::path root) : root_(std::move(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
    }
    fs::permissions(root_, fs::perms(0555));
  }
  ~ReadOnlyTree() {
    fs::permissions(root_, fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      fs::permissions(entry.path(), fs::perms::owner_all);
    }
  }
  ReadOnlyTree(const ReadOnlyTree&) = delete;
  ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

 private:
  fs::path root_;
};

struct Entry {
  std::string kind;  // "file", "dir" or "other"
  fs::perms perms = fs::perms::none;
  std::string bytes;
  friend bool operator==(const Entry&, const Entry&) = default;
};
using Snapshot = std::map<std::string, Entry>;

inline Snapshot snapshot(const fs::path& root) {
  Snapshot result;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto status = fs::symlink_status(entry.path());
    Entry item;
    item.perms = status.permissions();
    if (fs::is_regular_file(status)) {
      item.kind = "file";
      std::ifstream in(entry.path(), std::ios::binary);
      item.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
      item.kind = fs::is_directory(status) ? "dir" : "other";
    }
    result[entry.path().lexically_relative(root).string()] = std::move(item);
  }
  return result;
}

// The differences between two snapshots, one line each; empty when equal.
inline std::string differences(const Snapshot& before, const Snapshot& after) {
  std::string lines;
  for (const auto& [name, entry] : before) {
    const auto found = after.find(name);
    if (found == after.end()) {
      lines += "removed " + name + "\n";
    } else if (!(found->second == entry)) {
      lines += "changed " + name + "\n";
    }
  }
  for (const auto& [name, entry] : after) {
    if (before.count(name) == 0) lines += "added " + name + "\n";
  }
  return lines;
}

}  // namespace faults
