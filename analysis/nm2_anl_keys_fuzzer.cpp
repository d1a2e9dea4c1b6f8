// Fuzzes NM2-ANL with a stream of keys: byte 0 of the input sets up the
// installation (installation.hpp: password protection, the configuration,
// the personnel file or NUMO missing), the rest are the keys
// (key_script.hpp). NM2-ANL runs on a headless Pc through its menu (persons
// and passwords, date ranges, both reports on the screen and the printer,
// the graph items and graphs) until the keys run out, it ends, or it starts
// NUMO, which ends the run.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "formats/record_bytes.hpp"
#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/installation.hpp"
#include "fuzz/support/key_script.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  using platform::headless::Outcome;
  static fuzz_support::FlaggedInstallation installation;
  if (size == 0) return 0;
  const fuzz_support::ScratchDirectory& scratch = installation.prepare(data[0]);

  platform::headless::HeadlessBackend backend;
  fuzz_support::scriptKeys(backend, {data + 1, size - 1});
  platform::Pc pc(backend, platform::headless::settingsFor(scratch.path()));
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  analysis::Nm2Anl program(common);
  const Outcome outcome = platform::headless::run(pc, [&](platform::Pc&) { program.run(); });

  if (outcome.kind == Outcome::Kind::Started) {
    require(outcome.startedProgram == "NUMO", "NM2-ANL starts only NUMO");
    require(std::filesystem::is_regular_file(outcome.executable),
            "the program started is a file of the installation");
  }
  // The run may have stopped inside the taking of a person, where the
  // data file name is still blank-padded.
  if (program.personIsWorked()) {
    const std::string personFile = formats::trimRight(program.personnel.personFile);
    require(personFile == "JSMITH" || personFile == "MARY",
            "a person worked is one of the personnel file");
  }
  return 0;
}
