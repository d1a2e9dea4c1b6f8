// A small installation for the fuzz targets that run the programs: the
// configuration, the personnel file with two persons (JOHN SMITH, data file
// JSMITH, password SECRET; MARY JONES, data file MARY, no password), their
// data files with a few days of values, and the program files the programs
// start (empty files: starting one ends the run). A target puts the bytes it
// fuzzes in place of one of these files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/support/scratch_directory.hpp"

namespace fuzz_support {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view kConfigurationPath = "NM2-FIG.CNF";
inline constexpr std::string_view kPersonnelPath = "PEOPLE/DIETPRS.PRS";
inline constexpr std::string_view kDefaultDataPath = "PEOPLE/JSMITH.PRS";
inline constexpr std::string_view kSecondDataPath = "PEOPLE/MARY.PRS";

struct InstallationChoice {
  bool passwordProtection = false;
};

Bytes configurationFile(const InstallationChoice& choice);
Bytes personnelFile();
// A data file of the current version: days 1-60 hold values, the manual
// and RDA requirements are set.
Bytes personDataFile(int seed);

// Writes every file of the installation into the (emptied) scratch
// directory.
void writeInstallation(const ScratchDirectory& scratch, const InstallationChoice& choice);

// What a flags byte of a fuzzer input asks of the installation.
inline constexpr std::uint8_t kProtectionFlag = 0x01;       // password protection on
inline constexpr std::uint8_t kNoConfigurationFlag = 0x02;  // NM2-FIG.CNF missing
inline constexpr std::uint8_t kNoProgramFilesFlag = 0x04;   // no program file to start
inline constexpr std::uint8_t kNoPersonnelFlag = 0x08;      // DIETPRS.PRS missing

// The installation in the state a flags byte asks for; the files are
// written again only when the flags differ from the last input's.
class FlaggedInstallation {
 public:
  const ScratchDirectory& prepare(std::uint8_t flags);

 private:
  ScratchDirectory scratch_;
  std::optional<std::uint8_t> flags_;
};

}  // namespace fuzz_support
