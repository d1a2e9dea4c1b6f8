#include "tools/new_installation.hpp"

#include "formats/config_file.hpp"
#include "tools/write_lock.hpp"

namespace tools {
namespace {

// DIR, made when missing, for the installation built on it.
const std::filesystem::path& madeDirectory(MadeDirectories& made,
                                           const std::filesystem::path& directory) {
  made.makeHostDirectory(directory);
  return directory;
}

}  // namespace

NewInstallation::NewInstallation(const std::filesystem::path& directory,
                                 const platform::Settings& settings, std::ostream& err,
                                 const Configuration& config, Existing existing)
    : installation_(madeDirectory(made_, directory), settings),
      lock_(lockInstallation(installation_, err)),
      configPath_(installation_.placeForWriting(formats::config::kFileName)) {
  requireWritable(configPath_, existing);
  made_.makeDosDirectories(installation_, config.peopleDir());
  made_.makeDosDirectories(installation_, config.foodDir());
}

}  // namespace tools
