#include "fuzz/support/installation.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "formats/config_file.hpp"
#include "formats/password.hpp"
#include "formats/person_data_file.hpp"
#include "formats/personnel_file.hpp"
#include "formats/version.hpp"

namespace fuzz_support {
namespace {

namespace config = formats::config;
namespace personnel = formats::personnel;
namespace person_data = formats::person_data;

constexpr int kFilledDays = 60;
constexpr std::array<std::string_view, 6> kProgramFiles{
    "NUMO.EXE", "NM2-ANL.EXE", "NM2-DIN.EXE", "NM2-FOD.EXE", "NM2-REQ.EXE", "NM2-CNF.EXE",
};

template <std::size_t N>
void append(Bytes& bytes, const std::array<std::uint8_t, N>& record) {
  bytes.insert(bytes.end(), record.begin(), record.end());
}

std::span<const std::uint8_t> view(const Bytes& bytes) {
  return {bytes.data(), bytes.size()};
}

}  // namespace

Bytes configurationFile(const InstallationChoice& choice) {
  Bytes bytes;
  append(bytes, config::DefaultPersonRecord{"", "JSMITH"}.encode());
  append(bytes, config::StatusRecord{"CONFIGURED", std::string(formats::kVersionText),
                                     formats::storedPasswordForm("MASTER"),
                                     choice.passwordProtection ? "Y" : "N"}
                    .encode());
  append(bytes, config::DirectoryRecord{"FOOD\\"}.encode());
  append(bytes, config::DirectoryRecord{"PEOPLE\\"}.encode());
  return bytes;
}

Bytes personnelFile() {
  Bytes bytes;
  append(bytes, personnel::HeaderRecord{"3", std::string(formats::kVersionText)}.encode());
  append(bytes,
         personnel::PersonRecord{"SMITH", "JOHN", formats::storedPasswordForm("SECRET"), "JSMITH"}
             .encode());
  append(
      bytes,
      personnel::PersonRecord{"JONES", "MARY", formats::storedPasswordForm(""), "MARY"}.encode());
  return bytes;
}

Bytes personDataFile(int seed) {
  Bytes bytes;
  for (int day = 1; day <= person_data::kVersionRecord; ++day) {
    person_data::FieldRecord record;
    if (day <= kFilledDays || day == person_data::kManualRecord || day == person_data::kRdaRecord) {
      for (int field = 1; field <= person_data::kItemCount; ++field) {
        record.field[field] = static_cast<std::int16_t>((day * 37 + field * 11 + seed) % 3000);
      }
    }
    if (day == person_data::kVersionRecord) {
      append(bytes, person_data::VersionRecord{std::string(formats::kVersionText)}.encode());
    } else {
      append(bytes, record.encode());
    }
  }
  return bytes;
}

void writeInstallation(const ScratchDirectory& scratch, const InstallationChoice& choice) {
  scratch.clear();
  scratch.write(kConfigurationPath, view(configurationFile(choice)));
  scratch.write(kPersonnelPath, view(personnelFile()));
  scratch.write(kDefaultDataPath, view(personDataFile(1)));
  scratch.write(kSecondDataPath, view(personDataFile(2)));
  for (const std::string_view program : kProgramFiles) scratch.write(program, std::string_view{});
}

const ScratchDirectory& FlaggedInstallation::prepare(std::uint8_t flags) {
  constexpr std::uint8_t kUsedFlags =
      kProtectionFlag | kNoConfigurationFlag | kNoProgramFilesFlag | kNoPersonnelFlag;
  flags &= kUsedFlags;
  if (flags_ == flags) return scratch_;
  flags_ = flags;
  writeInstallation(scratch_, {(flags & kProtectionFlag) != 0});
  std::error_code error;
  const auto remove = [&](std::string_view relative) {
    std::filesystem::remove(scratch_.path() / std::filesystem::path(relative), error);
  };
  if ((flags & kNoConfigurationFlag) != 0) remove(kConfigurationPath);
  if ((flags & kNoPersonnelFlag) != 0) remove(kPersonnelPath);
  if ((flags & kNoProgramFilesFlag) != 0) {
    for (const std::string_view program : kProgramFiles) remove(program);
  }
  return scratch_;
}

}  // namespace fuzz_support
