#include "tools/person_access.hpp"

#include "tools/host_files.hpp"

namespace tools {

PersonAccess::PersonAccess(const std::filesystem::path& directory, std::string_view which,
                           ToolEnvironment& env)
    : installation(directory, env.settings) {
  config = readConfiguration(installation);
  people = readPersonnel(installation, config);
  record = findPerson(people, which);
  person = people.person(record);
  data = readPersonData(installation, config, person);
  requirePersonPassword(config, person, env.passwords);
}

void PersonAccess::writeData() const {
  const auto path = installation.placeForWriting(dataDosPath());
  writeHostFile(path, data.image.bytes(), Existing::Replace);
}

}  // namespace tools
