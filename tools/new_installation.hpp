// The start of a command that writes a new installation into DIR (init and
// demo): DIR made when missing, the installation's lock taken, the place of
// the configuration checked, and the people and food directories of the
// configuration made. The directories made go again when the command fails,
// unless it calls keep() once its files are written.
#pragma once

#include <filesystem>
#include <ostream>

#include "platform/host/installation_lock.hpp"
#include "platform/settings.hpp"
#include "tools/host_files.hpp"
#include "tools/installation.hpp"
#include "tools/installation_files.hpp"
#include "tools/made_directories.hpp"

namespace tools {

class NewInstallation {
 public:
  // Throws DataError when the lock cannot be had or the configuration may
  // not be written (`existing` says whether one there may be replaced).
  NewInstallation(const std::filesystem::path& directory, const platform::Settings& settings,
                  std::ostream& err, const Configuration& config, Existing existing);

  const Installation& installation() const { return installation_; }
  // Where NM2-FIG.CNF is written.
  const std::filesystem::path& configPath() const { return configPath_; }
  // The command succeeded: the directories made stay.
  void keep() { made_.keep(); }

 private:
  // First, so that the directories go only after the lock is given back.
  MadeDirectories made_;
  Installation installation_;
  platform::host::InstallationLock lock_;
  std::filesystem::path configPath_;
};

}  // namespace tools
