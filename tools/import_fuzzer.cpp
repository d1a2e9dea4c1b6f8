// Fuzzes the CSV import of nm2-data: `import` or `requirements` (chosen by
// the first byte, which also says which of --force, --round,
// --ignore-unknown and --add-rows are given and whether the person's data
// file is a FIFO) of the rest of the input as the CSV file, into a person of
// a small installation. A run that fails changes nothing, no run leaves a
// stray file behind, a FIFO is refused without waiting on it, and no message
// carries a NUL or another control byte.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/scratch_directory.hpp"
#include "tools/data_tool.hpp"
#include "tools/tool_error.hpp"

namespace {

namespace fs = std::filesystem;
using fuzz_support::require;

// What the first byte of an input asks for.
constexpr std::uint8_t kRequirementsFlag = 0x01;   // requirements, not import
constexpr std::uint8_t kForceFlag = 0x02;          // --force
constexpr std::uint8_t kRoundFlag = 0x04;          // --round
constexpr std::uint8_t kIgnoreUnknownFlag = 0x08;  // --ignore-unknown
constexpr std::uint8_t kAddRowsFlag = 0x10;        // --add-rows (import only)
constexpr std::uint8_t kFifoFlag = 0x20;           // the data file is a FIFO

// Protection is off; adding the person asks for a password all the same,
// and it is empty.
class EmptyPasswords : public tools::PasswordReader {
 public:
  tools::SecretText read(std::string_view, bool) override { return {}; }
};

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> namesIn(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    names.insert(entry.path().lexically_relative(directory).string());
  }
  return names;
}

struct Installation {
  fuzz_support::ScratchDirectory scratch;
  fs::path directory = scratch.path() / "inst";
  fs::path dataFile = directory / "PEOPLE" / "JSMITH.PRS";
  fs::path csvFile = scratch.path() / "input.csv";
  std::vector<std::uint8_t> emptyData;
  std::set<std::string> names;

  // The shipped activity table that init copies, where an installation of
  // the programs has it: bin/../share/numolog.
  fs::path programDirectory = scratch.path() / "bin";

  Installation() {
    const fs::path shared = scratch.path() / "share" / "numolog" / "activities";
    fs::create_directories(shared);
    fs::create_directories(programDirectory);
    fs::copy_file(fs::path(NUMOLOG_SOURCE_DIR) / "data" / "activities" / "ACTIVITY.TBL",
                  shared / "ACTIVITY.TBL");
    require(run({"init", directory.string(), "--people-dir", "PEOPLE\\"}) == tools::kExitOk,
            "the installation is made");
    require(run({"person", "add", directory.string(), "--first", "JOHN", "--second", "SMITH",
                 "--file", "jsmith"}) == tools::kExitOk,
            "the person is added");
    emptyData = fileBytes(dataFile);
    names = namesIn(directory);
  }

  int run(const std::vector<std::string>& args, std::string* said = nullptr) const {
    std::ostringstream out;
    std::ostringstream err;
    EmptyPasswords passwords;
    platform::Settings settings;
    settings.startDirectory = scratch.path();
    settings.programDirectory = programDirectory;
    tools::ToolEnvironment env{out, err, passwords, settings, tools::CivilDate{2024, 6, 15}};
    const int status = tools::runDataTool(args, env);
    if (said != nullptr) *said = err.str();
    return status;
  }

  // Puts the person's data file back as person add wrote it.
  void restore() const {
    fs::remove(dataFile);
    std::ofstream out(dataFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(emptyData.data()),
              static_cast<std::streamsize>(emptyData.size()));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Installation installation;
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  installation.restore();
  installation.scratch.write("input.csv", fuzz_support::bytesOf(data + 1, size - 1));
  const bool fifo = (mode & kFifoFlag) != 0;
  if (fifo) {
    fs::remove(installation.dataFile);
    require(::mkfifo(installation.dataFile.c_str(), 0644) == 0, "the FIFO is made");
  }

  std::vector<std::string> args{(mode & kRequirementsFlag) != 0 ? "requirements" : "import",
                                installation.directory.string(), "jsmith",
                                installation.csvFile.string()};
  const bool import = (mode & kRequirementsFlag) == 0;
  if ((mode & kForceFlag) != 0) args.emplace_back("--force");
  if ((mode & kRoundFlag) != 0) args.emplace_back("--round");
  if ((mode & kIgnoreUnknownFlag) != 0) args.emplace_back("--ignore-unknown");
  if ((mode & kAddRowsFlag) != 0 && import) args.emplace_back("--add-rows");
  std::string said;
  const int status = installation.run(args, &said);

  require(status == tools::kExitOk || status == tools::kExitDataError,
          "a CSV file is imported or refused as data");
  require(std::none_of(said.begin(), said.end(),
                       [](char c) {
                         const auto code = static_cast<unsigned char>(c);
                         return (code < ' ' && c != '\n') || code == 0x7F;
                       }),
          "no message carries a NUL or another control byte");
  if (fifo) {
    require(status == tools::kExitDataError, "a FIFO in place of the data file is refused");
    require(fs::is_fifo(installation.dataFile), "the FIFO is left as it was");
    return 0;
  }
  const std::vector<std::uint8_t> after = fileBytes(installation.dataFile);
  require(after.size() == installation.emptyData.size(), "the data file keeps its size");
  if (status != tools::kExitOk) {
    require(after == installation.emptyData, "a refused import writes nothing");
  }
  require(namesIn(installation.directory) == installation.names, "no file is left behind");
  return 0;
}
