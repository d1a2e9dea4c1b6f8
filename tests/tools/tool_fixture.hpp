// Helpers of the data tool tests: a scratch directory per test, the tool
// run in-process with scripted passwords, and files read back as bytes (the
// records they are compared with come from the installation fixture).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/installation_fixture.hpp"
#include "tools/data_tool.hpp"
#include "tools/tool_error.hpp"

namespace tools_test {

namespace fs = std::filesystem;
using test_support::configurationBytes;
using test_support::personnelHeader;
using test_support::personRecord;
using test_support::record68;
using test_support::storedPasswordOf;

// The record lengths the tests read files with: a data file's records are
// 60 bytes, the configuration's and the personnel file's 68.
inline constexpr std::size_t kDataRecord = 60;
inline constexpr std::size_t kRecord68 = 68;

// Passwords handed out in order; running out is an error, as an empty
// standard input is.
class ScriptedPasswords : public tools::PasswordReader {
 public:
  std::deque<std::string> answers;
  std::vector<std::string> prompts;

  tools::SecretText read(std::string_view prompt, bool) override {
    prompts.emplace_back(prompt);
    if (answers.empty()) throw tools::DataError("no password: the standard input ended");
    tools::SecretText text;
    for (const char c : answers.front()) text.push(c);
    answers.pop_front();
    return text;
  }
};

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::vector<std::uint8_t> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string fileText(const fs::path& path) {
  const auto bytes = fileBytes(path);
  return {bytes.begin(), bytes.end()};
}

inline void writeFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Text left-aligned in `width` blanks.
inline std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Record n (from 1) of a file image.
inline std::string recordText(const std::vector<std::uint8_t>& bytes, std::size_t length,
                              std::size_t n) {
  const std::size_t start = length * (n - 1);
  if (start >= bytes.size()) return {};
  const std::size_t end = std::min(bytes.size(), start + length);
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                     bytes.begin() + static_cast<std::ptrdiff_t>(end));
}

// Field k (1-30) of a 60-byte record, read here by hand.
inline int fieldOf(const std::string& record, int k) {
  const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
  const auto lo = static_cast<unsigned char>(record[at]);
  const auto hi = static_cast<unsigned char>(record[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

class ToolTest : public ::testing::Test {
 public:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() /
           ("nm2data-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::remove_all(root);
    fs::create_directories(root);
    dir = root / "inst";
    settings.startDirectory = root;
    // The shipped data (the activity table) beside the built programs.
    settings.programDirectory = NUMOLOG_BIN_DIR;
  }
  void TearDown() override { fs::remove_all(root); }

  // An installation made by init holds the starter foods; tests of the
  // food commands that need an empty food directory take them out again.
  void removeStarterFoods(const fs::path& foodDirectory) {
    for (const auto& entry : fs::directory_iterator(foodDirectory)) fs::remove(entry.path());
  }

  RunResult run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    tools::ToolEnvironment env{out, err, passwords, settings, today, &writeFaults};
    RunResult result;
    result.status = tools::runDataTool(args, env);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  // Runs and expects success.
  RunResult ok(const std::vector<std::string>& args) {
    auto result = run(args);
    EXPECT_EQ(result.status, tools::kExitOk) << result.err;
    return result;
  }

  // An installation with protection off, people directory PEOPLE\ and one
  // person JOHN SMITH (data file JSMITH, no password).
  void makeSimpleInstallation() {
    ok({"init", dir.string(), "--people-dir", "PEOPLE\\"});
    passwords.answers.push_back("");
    ok({"person", "add", dir.string(), "--first", "JOHN", "--second", "SMITH", "--file", "jsmith"});
  }

  // An installation with protection on (master password "master") and one
  // person ANN (data file ANN, password "own") in the installation
  // directory itself.
  void makeProtectedInstallation() {
    passwords.answers = {"master", "own"};
    ok({"init", dir.string(), "--protection", "on"});
    ok({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN"});
  }

  fs::path root;
  fs::path dir;
  ScriptedPasswords passwords;
  platform::Settings settings;
  // Failures planned for the tool's writes (host::WriteFaults::fail).
  platform::host::WriteFaults writeFaults;
  tools::CivilDate today{2024, 6, 15};
};

}  // namespace tools_test
