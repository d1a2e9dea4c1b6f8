// One person of an installation, opened as the analysis opens it: the
// configuration, the personnel file, the person's record (by data file name
// or record number), the password when protection is on, and the data file.
#pragma once

#include <filesystem>
#include <string_view>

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
  // Writes the data file back whole; throws DataError when its place leads
  // out of the installation.
  void writeData() const;
};

}  // namespace tools
