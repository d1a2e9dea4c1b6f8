// Fuzzes the DOS path mapper: the input is a DOS path, resolved over a small
// fixed tree with drive C: set to a directory of its own. The mapper answers
// with a path inside the drive's directory (".." never climbs out of it), an
// error of its three kinds, and the same answer for the path in capitals
// (the tree holds no two names that differ only in case).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/scratch_directory.hpp"
#include "platform/dos_error.hpp"
#include "platform/dos_path.hpp"
#include "platform/settings.hpp"

namespace {

namespace fs = std::filesystem;
using fuzz_support::require;

constexpr std::size_t kDriveC = 'C' - 'A';

struct Tree {
  fuzz_support::ScratchDirectory scratch;
  platform::Settings settings;

  Tree() {
    scratch.write("start/NM2-FIG.CNF", std::string_view("x"));
    scratch.write("start/people/DIETPRS.PRS", std::string_view("x"));
    scratch.write("start/people/Jsmith.prs", std::string_view("x"));
    scratch.makeDirectory("start/PEOPLE2/deeper");
    scratch.write("drivec/DIET/MARY.PRS", std::string_view("x"));
    scratch.write("outside/SECRET", std::string_view("x"));
    settings.startDirectory = scratch.path() / "start";
    settings.drives[kDriveC] = scratch.path() / "drivec";
  }
};

std::string asciiUpper(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return result;
}

bool lexicallyInside(const fs::path& path, const fs::path& root) {
  const fs::path normal = path.lexically_normal();
  const fs::path relative = normal.lexically_relative(root.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Tree tree;
  const platform::DosPathMapper mapper(tree.settings);
  const std::string_view dosPath(reinterpret_cast<const char*>(data), size);

  const platform::ResolvedPath resolved = mapper.resolve(dosPath);
  require(resolved.error == 0 || resolved.error == platform::dos_error::kPathNotFound ||
              resolved.error == platform::dos_error::kBadFileName,
          "the mapper gives no other error");
  if (resolved.error == 0) {
    const fs::path root = dosPath.size() >= 2 && dosPath[1] == ':'
                              ? mapper.driveDirectory(dosPath[0])
                              : tree.settings.startDirectory;
    require(lexicallyInside(resolved.path, root) ||
                resolved.path.lexically_normal() == root.lexically_normal(),
            "a resolved path stays inside its drive's directory");
    std::error_code error;
    require(resolved.exists == fs::exists(fs::symlink_status(resolved.path, error)),
            "exists says whether the host path is there");
  }

  const platform::ResolvedPath capitals = mapper.resolve(asciiUpper(dosPath));
  require(capitals.error == resolved.error && capitals.exists == resolved.exists,
          "names are matched without regard to case");
  if (resolved.exists) require(capitals.path == resolved.path, "the same entry is found");
  return 0;
}
