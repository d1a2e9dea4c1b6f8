#include "tools/journal_files.hpp"

#include "formats/file_damage.hpp"
#include "formats/record_bytes.hpp"
#include "tools/diary_file_reads.hpp"
#include "tools/tool_error.hpp"

namespace tools {

std::string journalDosPath(const Configuration& config, std::string_view dataFile) {
  return config.peopleDir() + formats::trimRight(dataFile) +
         std::string(formats::journal::kExtension);
}

PersonJournal readJournal(const Installation& installation, const Configuration& config,
                          const formats::personnel::PersonRecord& person) {
  PersonJournal result;
  result.dosPath = journalDosPath(config, person.dataFile);
  const auto found = installation.resolve(result.dosPath);
  if (!found.exists) {
    return result;
  }
  std::error_code notAFile;
  if (!std::filesystem::is_regular_file(found.path, notAFile)) {
    throw DataError("the journal " + result.dosPath + " is not a plain file");
  }
  result.exists = true;
  try {
    result.journal =
        formats::journal::decodeJournal(readDiaryFile(found.path, journalLimitBytes()));
  } catch (const formats::DamagedFile& damage) {
    throw DataError("the journal " + result.dosPath + " is damaged (" + damage.what() +
                    "); it and the day records are left as they are");
  }
  return result;
}

}  // namespace tools
