// Fuzzes readConfiguration: the input is the whole NM2-FIG.CNF of an
// installation, read by both programs' forms of the routine on a headless
// Pc. The file is there and readable, so the reader must come back without
// a dialogue, and what it takes from the file must hold to its shape. The
// data tool reads the same file: it must take the same directories from it
// as the programs (a file cut short included), and `nm2-data check` must
// report on it with no NUL or other control byte in its messages.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "common/common_module.hpp"
#include "formats/config_file.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"
#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/scratch_directory.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tools/data_tool.hpp"
#include "tools/installation_files.hpp"
#include "tools/tool_error.hpp"

namespace {

using fuzz_support::require;
namespace config = formats::config;

constexpr std::size_t kDirectoryWidth = 62;
constexpr std::size_t kPasswordWidth = 8;

// The version text of record 2 as the file holds it (zeros past its end).
std::string storedVersionText(std::span<const std::uint8_t> file) {
  config::Bytes record{};
  const auto start = static_cast<std::size_t>(config::kRecordLength) *
                     static_cast<std::size_t>(config::kStatusRecord - 1);
  for (std::size_t i = 0; i < record.size() && start + i < file.size(); ++i) {
    record[i] = file[start + i];
  }
  return config::StatusRecord::decode(record).versionText;
}

bool trimmed(const std::string& text) {
  return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

// The directories the data tool takes from the file, when it reads it.
struct ToolDirectories {
  std::string people;
  std::string food;
};
std::optional<ToolDirectories> readByTheTool(const fuzz_support::ScratchDirectory& scratch) {
  const tools::Installation installation(scratch.path(), platform::Settings{});
  try {
    const tools::Configuration configuration = tools::readConfiguration(installation);
    return ToolDirectories{configuration.peopleDir(), configuration.foodDir()};
  } catch (const tools::DataError&) {
    return std::nullopt;
  }
}

bool printable(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < ' ' && c != '\n') || code == 0x7F;
  });
}

// Protection needs no password for check; none is ever read.
class NoPasswords : public tools::PasswordReader {
 public:
  tools::SecretText read(std::string_view, bool) override { throw tools::DataError("no password"); }
};

void checkByTheTool(const fuzz_support::ScratchDirectory& scratch) {
  std::ostringstream out;
  std::ostringstream err;
  NoPasswords passwords;
  tools::ToolEnvironment env{out, err, passwords, platform::Settings{},
                             tools::CivilDate{1990, 3, 15}};
  const int status = tools::runDataTool({"check", scratch.path().string()}, env);
  require(status == tools::kExitOk || status == tools::kExitDataError, "check reports as data");
  require(printable(out.str()) && printable(err.str()),
          "no message of check carries a NUL or another control byte");
}

void readAs(common::ProgramKind kind, const fuzz_support::ScratchDirectory& scratch,
            std::span<const std::uint8_t> file) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(scratch.path()));
  common::CommonModule module(pc, kind);
  module.versionText = std::string(formats::kVersionText);
  module.menuProgram = "NUMO.EXE";

  const auto outcome =
      platform::headless::run(pc, [&](platform::Pc&) { module.readConfiguration(); });
  require(outcome.kind == platform::headless::Outcome::Kind::Ended && outcome.exitCode == 0,
          "a readable configuration is read without a dialogue");
  require(module.configFound, "the file is found");
  const bool current = formats::versionMatches(storedVersionText(file));
  require(module.configCurrent == current, "current exactly when the version matches");
  if (!current) {
    require(module.peopleDir.empty() && module.foodDir.empty(),
            "nothing past the version is read from a file of another version");
    return;
  }
  require(module.masterPassword.size() == kPasswordWidth, "the master password keeps 8 bytes");
  require(module.defaultPerson.size() == kPasswordWidth, "the default person keeps 8 bytes");
  require(trimmed(module.peopleDir) && module.peopleDir.size() <= kDirectoryWidth,
          "the people directory is trimmed and fits its field");
  require(trimmed(module.foodDir) && module.foodDir.size() <= kDirectoryWidth,
          "the food directory is trimmed and fits its field");
  require(trimmed(module.passwordProtection), "the protection switch is trimmed");
  const std::optional<ToolDirectories> tool = readByTheTool(scratch);
  require(tool.has_value(), "the tool reads a current configuration too");
  require(tool->people == module.peopleDir && tool->food == module.foodDir,
          "the tool takes the directories the programs take");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One directory for the whole run of the target.
  static const fuzz_support::ScratchDirectory scratch;
  const auto file = fuzz_support::bytesOf(data, size);
  scratch.write(config::kFileName, file);
  readAs(common::ProgramKind::CentralMenu, scratch, file);
  readAs(common::ProgramKind::Analysis, scratch, file);
  checkByTheTool(scratch);
  return 0;
}
