// Fuzzes the personnel file as NM2-ANL reads it: the installation's
// DIETPRS.PRS is the fuzzer's file (fuzz_input.hpp), and NM2-ANL runs on a
// headless Pc with the fuzzer's keys, from the default person search at
// start-up through item 1 (another person) and the rest of the menu, until
// the keys run out, the program ends or it starts NUMO. Whatever the file
// holds, a data file is looked for and opened only by a plain base name,
// and the person list holds no more than its 101 entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "formats/config_file.hpp"
#include "formats/person_data_file.hpp"
#include "formats/personnel_file.hpp"
#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/fuzz_input.hpp"
#include "fuzz/support/installation.hpp"
#include "fuzz/support/key_script.hpp"
#include "fuzz/support/scratch_directory.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace {

// The installation is written once; each input replaces the personnel file
// and the configuration.
const fuzz_support::ScratchDirectory& installation() {
  static const fuzz_support::ScratchDirectory scratch;
  static const bool written = [] {
    fuzz_support::writeInstallation(scratch, {});
    // A data file outside the people directory that a name leading there
    // would open.
    scratch.write("OUTSIDE.PRS", fuzz_support::personDataFile(3));
    return true;
  }();
  (void)written;
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  const fuzz_support::ScratchDirectory& scratch = installation();
  const fuzz_support::FileAndKeys input = fuzz_support::splitFileAndKeys(data, size);
  scratch.write(
      fuzz_support::kConfigurationPath,
      fuzz_support::configurationFile({(input.flags & fuzz_support::kProtectionFlag) != 0}));
  scratch.write(fuzz_support::kPersonnelPath, input.file);

  platform::headless::HeadlessBackend backend;
  fuzz_support::scriptKeys(backend, input.keys);
  platform::Pc pc(backend, platform::headless::settingsFor(scratch.path()));
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  analysis::Nm2Anl program(common);
  platform::headless::run(pc, [&](platform::Pc&) { program.run(); });

  // The last file the program looked for: its own files, or a data file
  // named by a plain base name (the open that follows uses the same name).
  const std::string& looked = common.searchName;
  const std::string_view extension = formats::person_data::kExtension;
  const bool ownFile = looked == formats::personnel::kFileName ||
                       looked == formats::config::kFileName || looked == "NUMO.EXE";
  const bool dataFile =
      looked.ends_with(extension) &&
      formats::personnel::isPlainBaseName(looked.substr(0, looked.size() - extension.size()));
  require(ownFile || dataFile, "a data file is looked for only by a plain base name");
  require(program.personnel.listedRecordCount() >= 0 &&
              program.personnel.listedRecordCount() <= formats::personnel::kMaxRecords,
          "the person list keeps to its 101 entries");
  return 0;
}
