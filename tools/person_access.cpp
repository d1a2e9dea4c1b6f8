#include "tools/person_access.hpp"

#include "formats/record_bytes.hpp"
#include "tools/host_files.hpp"
#include "tools/tool_error.hpp"
#include "tools/write_lock.hpp"

namespace tools {

PersonAccess::PersonAccess(const std::filesystem::path& directory, std::string_view which,
                           ToolEnvironment& env)
    : installation(directory, env.settings) {
  readPerson(which);
  requirePersonPassword(config, person, env.passwords);
}

void PersonAccess::readPerson(std::string_view which) {
  config = readConfiguration(installation);
  people = readPersonnel(installation, config);
  record = findPerson(people, which);
  person = people.person(record);
  data = readPersonData(installation, config, person);
}

void PersonAccess::lockForChange(std::ostream& err) {
  lock_ = lockInstallation(installation, err);
  // Found again by the data file name, wherever the person's record stands now.
  readPerson(formats::trimRight(person.dataFile));
  if (data.overLong) {
    throw DataError(dataDosPath() + ": it has more than 372 records, more than a data file " +
                    "holds; nothing is written into it");
  }
}

void PersonAccess::writeData(platform::host::WriteFaults* faults) const {
  const auto path = installation.placeForWriting(dataDosPath());
  writeHostFile(path, data.image.bytes(), Existing::Replace, faults);
}

}  // namespace tools
