// Fuzzes NM2-REQ with a stream of keys: byte 0 of the input sets up the
// installation (installation.hpp: password protection, the configuration,
// the personnel file or NUMO missing), the rest are the keys
// (key_script.hpp). NM2-REQ runs on a headless Pc through its menu (persons
// and passwords, the inputs form, the computed values and their write, the
// manual table and its write) until the keys run out, it ends, or it starts
// NUMO, which ends the run. Each input starts from the same data file, and
// whatever the keys did, the file is never damaged: only the requirement
// records changed, the RDA record always what its inputs give, the manual
// values what a record holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/common_module.hpp"
#include "formats/person_data_file.hpp"
#include "formats/requirement_inputs_record.hpp"
#include "fuzz/support/fuzz_check.hpp"
#include "fuzz/support/installation.hpp"
#include "fuzz/support/key_script.hpp"
#include "nutrition/daily_requirements.hpp"
#include "nutrition/input_ranges.hpp"
#include "nutrition/requirement_records.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "requirements/nm2_req.hpp"
#include "requirements/person_requirements.hpp"

namespace {

namespace person_data = formats::person_data;
using fuzz_support::require;

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isRequirementRecord(int n) {
  return n == person_data::kManualRecord || n == person_data::kRequirementInputsRecord ||
         n == person_data::kRdaRecord;
}

// The data file after a run, against the one the run started from.
void checkDataFile(const requirements::DataFileImage& before,
                   const requirements::DataFileImage& after) {
  require(after.bytes().size() == before.bytes().size(), "the data file keeps its size");
  for (int n = 1; n <= person_data::kVersionRecord; ++n) {
    if (!isRequirementRecord(n)) {
      require(after.recordBytes(n) == before.recordBytes(n), "only the requirement records change");
    }
  }
  const auto was = requirements::PersonRequirements::of(before);
  const auto is = requirements::PersonRequirements::of(after);
  if (is.inputs != was.inputs) {
    // The RDA record and its inputs are written together, and agree.
    const auto stored = nutrition::storedInputsOf(is.inputs);
    require(stored.has_value(), "record 368 holds inputs");
    require(!nutrition::refusalOf(stored->inputs, nutrition::HeightUnit::Centimetres,
                                  nutrition::WeightUnit::Kilograms),
            "the inputs written are inside the equations' ranges");
    // Stored to the millimetre and the decagram, the inputs give each value
    // again to within 1 (the installation keeps pounds).
    const auto again =
        nutrition::requirementRecord(nutrition::computeDailyRequirements(stored->inputs),
                                     nutrition::WeightUnit::Pounds, was.rda);
    for (int k = 1; k <= person_data::kItemCount; ++k) {
      const auto field = static_cast<std::size_t>(k);
      require(std::abs(is.rda.field[field] - again.field[field]) <= 1,
              "the RDA record is what its inputs give");
    }
  } else {
    require(is.rda.encode() == was.rda.encode(), "the RDA record changes only with its inputs");
  }
  for (int k = 1; k <= person_data::kFieldCount; ++k) {
    const auto field = static_cast<std::size_t>(k);
    if (k > person_data::kItemCount) {
      require(is.manual.field[field] == was.manual.field[field], "fields 25-30 stay");
    } else {
      require(is.manual.field[field] >= 0, "a manual value is what a record holds");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::headless::Outcome;
  static fuzz_support::FlaggedInstallation installation;
  if (size == 0) return 0;
  const fuzz_support::ScratchDirectory& scratch = installation.prepare(data[0]);
  // Every input starts from the same data file, whatever the last one wrote.
  const std::vector<std::uint8_t> original = fuzz_support::personDataFile(0);
  scratch.write(fuzz_support::kDefaultDataPath, original);

  platform::headless::HeadlessBackend backend;
  fuzz_support::scriptKeys(backend, {data + 1, size - 1});
  platform::Pc pc(backend, platform::headless::settingsFor(scratch.path()));
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  requirements::Nm2Req program(common);
  const Outcome outcome = platform::headless::run(pc, [&](platform::Pc&) { program.run(); });

  if (outcome.kind == Outcome::Kind::Started) {
    require(outcome.startedProgram == "NUMO", "NM2-REQ starts only NUMO");
  }
  checkDataFile(
      requirements::DataFileImage(original),
      requirements::DataFileImage(fileBytes(scratch.path() / fuzz_support::kDefaultDataPath)));
  return 0;
}
