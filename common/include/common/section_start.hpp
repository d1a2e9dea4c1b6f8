// The first steps of every program of the family: the names the run works
// with, the calendar tables, the keyboard and its traps, and the check of
// the configuration that sends a section without a current one back to
// NUMO. What each program does next is its own.
//
//   common::startSection(module);
//   common::requireCurrentConfiguration(module);
//   // ... the program's own start: its units, its person, its files ...
#pragma once

#include "common/common_module.hpp"
#include "formats/config_file.hpp"

namespace common {

// The version text and NUMO's program file, the calendar tables (which
// clear the screen), the keyboard's state, the arrow pad and the key traps.
void startSection(CommonModule& module);

// "Checking Configuration File" on the status line, and the configuration
// read; the configuration stays open on the general handle.
void checkConfiguration(CommonModule& module);

// Back to NUMO, saying why, when no configuration was found or it is of
// another version. (A missing file has started NUMO's disk prompts
// already.)
void leaveUnlessConfigurationCurrent(CommonModule& module);

// The installation's settings (the units, the first weekday) from record 1
// of the configuration that checkConfiguration left open on `channel`.
formats::config::InstallationSettings installationSettings(CommonModule& module, int channel);

// checkConfiguration, then leaveUnlessConfigurationCurrent: a section that
// cannot work without a current configuration.
void requireCurrentConfiguration(CommonModule& module);

}  // namespace common
