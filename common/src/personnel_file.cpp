// The personnel file DIETPRS.PRS: opening it with its version check, the
// list of persons, and the search for the default person at start-up.
#include <algorithm>
#include <array>

#include "common/personnel.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"

namespace common {
namespace personnel = formats::personnel;

namespace {
constexpr long kHeaderRecord = 1;
constexpr long kFirstPersonRecord = 2;
}  // namespace

Personnel::Personnel(CommonModule& commonModule, int fileChannel)
    : common(commonModule), pc(commonModule.pc), channel(fileChannel) {}

void Personnel::openPersonnelFile() {
  // The file check for DIETPRS.PRS in the people directory.
  pc.close(channel);
  common.searchDir = common.peopleDir;
  common.searchName = std::string(personnel::kFileName);
  common.checkFileExists();
  // An open that fails after the check found the file ends the same way.
  if (common.locateResult != LocateResult::Opened ||
      !pc.open(channel, common.peopleDir + std::string(personnel::kFileName),
               personnel::kRecordLength)) {
    pc.cls();
    pc.printLine("Unable to open personnel file. Aborting");
    common.waitForKeyWithPrompt();
    pc.printLine();
    pc.end();
  }

  // The header: the record count and the version.
  const auto header = personnel::HeaderRecord::decode(personnelRecordBytes(kHeaderRecord));
  recordCount = personnel::parseRecordCount(header.recordCountText).value_or(0);
  common.fileVersionText = header.versionText;
  common.versionMismatch = 0;
  if (!formats::versionMatches(common.fileVersionText, common.versionText)) {
    common.versionMismatch = 1;
  }

  // A file of another version: the list is left as it was.
  personnelAccepted = common.versionMismatch != 1;
  if (!personnelAccepted) {
    pc.printLine("Incompatible Version of Individual's Data File");
    common.waitForKeyWithPrompt();
    return;
  }

  // Entry 1 is the header read in the same layout: the version text
  // (in place of name1) and the count (in place of name2).
  const int listed = listedRecordCount();
  for (int n = 1; n <= listed; ++n) {
    const personnel::PersonRecord record = readPersonnelRecord(n);
    personList[n] = formats::trimRight(record.name1) + " " + formats::trimRight(record.name2);
  }
  std::fill(personList.begin() + listed, personList.end(), std::string());
}

bool Personnel::searchDefaultPerson() {
  openPersonnelFile();
  if (!personnelAccepted) {
    pc.printLine("INVALID PERSONNEL FILE");
    common.waitForKeyWithPrompt();
  }

  readRecordCount();
  common.showStatus("Searching for default individual to work");

  // The whole list is scanned: of several persons with the same data file
  // the last one wins. The 8-character fields are compared exactly.
  personRecord = 0;
  const int listed = listedRecordCount();
  for (int n = static_cast<int>(kFirstPersonRecord); n <= listed; ++n) {
    if (readPersonnelRecord(n).dataFile == common.defaultPerson) personRecord = n;
  }
  if (personRecord == 0) return false;
  return takePerson(readPersonnelRecord(personRecord));
}

personnel::PersonRecord Personnel::readPersonnelRecord(long recordNumber) {
  return personnel::PersonRecord::decode(personnelRecordBytes(recordNumber));
}

int Personnel::listedRecordCount() const {
  return static_cast<int>(std::clamp<long>(recordCount, 0, personnel::kMaxRecords));
}

void Personnel::readRecordCount() {
  const auto header = personnel::HeaderRecord::decode(personnelRecordBytes(kHeaderRecord));
  recordCount = personnel::parseRecordCount(header.recordCountText).value_or(0);
}

personnel::Bytes Personnel::personnelRecordBytes(long recordNumber) {
  const formats::RecordView stored = pc.getRecord(channel, recordNumber);
  personnel::Bytes bytes{};
  std::copy_n(stored.begin(), std::min(stored.size(), bytes.size()), bytes.begin());
  std::replace(bytes.begin(), bytes.end(), std::uint8_t{0}, std::uint8_t{' '});
  return bytes;
}

}  // namespace common
