// Fuzzes a person's data file as NM2-ANL reads it: the default person's
// JSMITH.PRS is the fuzzer's file (fuzz_input.hpp). NM2-ANL starts on a
// headless Pc, which takes the person and opens the file; the person is
// worked exactly when the file's version record matches. Then the
// fuzzer's keys drive the menu (date range, both reports on the screen and
// the printer, the graphs, another person) until they run out, the program
// ends or it starts NUMO.
#include <cstddef>
#include <cstdint>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "formats/person_data_file.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"
#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/fuzz_input.hpp"
#include "fuzz/support/installation.hpp"
#include "fuzz/support/key_script.hpp"
#include "fuzz/support/scratch_directory.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace {

namespace person_data = formats::person_data;

bool versionAccepted(std::span<const std::uint8_t> file) {
  person_data::Bytes record{};
  const std::size_t start =
      std::size_t{person_data::kRecordLength} * std::size_t{person_data::kVersionRecord - 1};
  for (std::size_t i = 0; i < record.size() && start + i < file.size(); ++i) {
    record[i] = file[start + i];
  }
  return formats::versionMatches(person_data::VersionRecord::decode(record).versionText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  using platform::headless::Outcome;
  // Written once, protection off (the start-up takes the person without a
  // key); each input replaces the data file.
  static const fuzz_support::ScratchDirectory scratch;
  static const bool written = (fuzz_support::writeInstallation(scratch, {}), true);
  (void)written;
  const fuzz_support::FileAndKeys input = fuzz_support::splitFileAndKeys(data, size);
  scratch.write(fuzz_support::kDefaultDataPath, input.file);

  platform::headless::HeadlessBackend backend;
  fuzz_support::scriptKeys(backend, input.keys);
  platform::Pc pc(backend, platform::headless::settingsFor(scratch.path()));
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  analysis::Nm2Anl program(common);

  const Outcome started = platform::headless::run(pc, [&](platform::Pc&) { program.startUp(); });
  require(started.kind == Outcome::Kind::Ended && started.exitCode == 0,
          "the start-up takes the default person without a dialogue");
  require(program.personIsWorked() == versionAccepted(input.file),
          "the person is worked exactly when the data file's version matches");
  platform::headless::run(pc, [&](platform::Pc&) { program.mainMenu(); });
  return 0;
}
