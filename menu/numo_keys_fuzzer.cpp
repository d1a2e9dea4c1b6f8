// Fuzzes NUMO with a stream of keys: byte 0 of the input sets up the
// installation (installation.hpp: configuration or program files missing),
// the rest are the keys (key_script.hpp). NUMO runs on a headless Pc until
// the keys run out, it ends, or it starts a section program, which ends the
// run. A program it starts is one of the family, found in the installation.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/installation.hpp"
#include "fuzz/support/key_script.hpp"
#include "menu/numo.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  using platform::headless::Outcome;
  static fuzz_support::FlaggedInstallation installation;
  static const std::set<std::string> kSections{"NM2-DIN", "NM2-ANL", "NM2-FOD", "NM2-REQ",
                                               "NM2-CNF"};
  if (size == 0) return 0;
  const fuzz_support::ScratchDirectory& scratch = installation.prepare(data[0]);

  platform::headless::HeadlessBackend backend;
  fuzz_support::scriptKeys(backend, {data + 1, size - 1});
  platform::Pc pc(backend, platform::headless::settingsFor(scratch.path()));
  menu::Numo numo(pc);
  const Outcome outcome = platform::headless::run(pc, [&](platform::Pc&) { numo.run(); });

  if (outcome.kind == Outcome::Kind::Started) {
    require(kSections.count(outcome.startedProgram) == 1, "NUMO starts only a section program");
    require(std::filesystem::is_regular_file(outcome.executable),
            "the program started is a file of the installation");
  }
  return 0;
}
