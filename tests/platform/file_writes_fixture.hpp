// Helpers of the tests of the Pc's whole-file operations: a harness whose
// error trap answers Next and keeps the numbers, texts as byte spans, and
// the temporaries a write might have left behind.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/temporary_names.hpp"
#include "tests/support/headless_harness.hpp"

namespace platform::file_tests {

namespace fs = std::filesystem;

inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string textOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// Every name in the tree that is a write's temporary.
inline std::vector<std::string> temporariesIn(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (host::parseTemporaryName(entry.path().filename().string())) {
      found.push_back(entry.path().lexically_relative(root).string());
    }
  }
  return found;
}

inline fs::perms permissionsOf(const fs::path& path) {
  return fs::status(path).permissions() & fs::perms::mask;
}

class WriteTest : public ::testing::Test {
 protected:
  WriteTest() {
    h.pc.onError([this](int code) {
      errors.push_back(code);
      return ErrorAction::Next;
    });
  }
  // The error numbers the trap got since the last call.
  std::vector<int> takeErrors() { return std::exchange(errors, {}); }

  test_support::Harness h;
  std::vector<int> errors;
};

}  // namespace platform::file_tests
