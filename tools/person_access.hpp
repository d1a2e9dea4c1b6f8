// One person of an installation, opened as the analysis opens it: the
// configuration, the personnel file, the person's record (by data file name
// or record number), the password when protection is on, and the data file.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/host/installation_lock.hpp"
#include "platform/host/write_faults.hpp"
#include "tools/data_tool.hpp"
#include "tools/installation_files.hpp"

namespace tools {

class PersonAccess {
 public:
  // Throws DataError when anything on the way would be refused.
  PersonAccess(const std::filesystem::path& directory, std::string_view which,
               ToolEnvironment& env);

  Installation installation;
  Configuration config;
  Personnel people;
  long record = 0;
  formats::personnel::PersonRecord person;
  PersonData data;

  std::string dataDosPath() const { return dataFileDosPath(config, person.dataFile); }

  // For a change: takes the installation lock (held until the object goes)
  // and reads the files again under it, so that the change is made to what
  // is on the disk now and no other program's change is undone. The
  // password was asked for before, outside the lock. Throws DataError when
  // the person is gone meanwhile, or when the data file has more records
  // than a data file holds (writing it back would lose them).
  void lockForChange(std::ostream& err);
  // Writes the data file back whole; throws DataError when its place leads
  // out of the installation or the write fails.
  void writeData(platform::host::WriteFaults* faults) const;

 private:
  void readPerson(std::string_view which);

  std::optional<platform::host::InstallationLock> lock_;
};

}  // namespace tools
