// Item 1: set the data files to zero, a new year. Every person's files (the
// data file, the journal, every file of the base name) go into the archive
// of the year they held, ARCHIVE\YYYY\ in the people directory, as they
// are; then each data file is written anew with its day records zeroed, its
// requirement records (367-371) kept and the new year set. A journal stays
// in the archive: the new year starts without one. Asked twice; all the
// persons in one write, or none.
#include <algorithm>
#include <set>
#include <vector>

#include "common/field_table.hpp"
#include "common/write_errors.hpp"
#include "formats/data_file_year.hpp"
#include "formats/record_bytes.hpp"
#include "utilities/archive.hpp"
#include "utilities/made_directories.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace person_data = formats::person_data;

namespace {

constexpr int kListRow = 5;
constexpr int kListRows = 8;
constexpr int kNameColumn = 3;
constexpr int kFileColumn = 32;
constexpr int kYearColumn = 46;
constexpr int kYearFieldRow = 15;
constexpr int kYearValueColumn = 24;
constexpr int kWarningRow = 17;
constexpr std::size_t kYearDigits = 4;

}  // namespace

void Nm2Cnf::newYear() {
  if (!masterPasswordIfProtected(
          "Password protection implemented.  Please put in the master password")) {
    return;
  }
  std::vector<YearFile> files;
  if (!common::writeWithErrorLine(common, [&] { return planNewYear(files); })) return;
  if (files.empty()) {
    if (menuMessage.empty()) menuMessage = "There are no persons yet: there is no year to start";
    return;
  }

  // The files, the year each holds, and the year to start.
  itemScreen("START A NEW YEAR");
  int row = kListRow;
  int latest = 0;
  for (const YearFile& file : files) {
    if (file.year) latest = std::max(latest, *file.year);
    if (row >= kListRow + kListRows) continue;
    pc.locate(row, kNameColumn);
    pc.print(file.names.substr(0, kFileColumn - kNameColumn - 1));
    pc.locate(row, kFileColumn);
    pc.print(file.base + std::string(person_data::kExtension));
    pc.locate(row++, kYearColumn);
    pc.print(file.missing ? "no data file: a new one is made"
             : file.year  ? std::to_string(*file.year)
                          : "no year yet");
  }
  if (files.size() > static_cast<std::size_t>(kListRows)) {
    pc.locate(row, kNameColumn);
    pc.print("and " + std::to_string(files.size() - kListRows) + " more");
  }
  const int today = currentYear();
  std::vector<common::TableField> fields{
      {.label = "The new year",
       .row = kYearFieldRow,
       .valueColumn = kYearValueColumn,
       .width = static_cast<int>(kYearDigits),
       .number = true,
       .value = std::to_string(latest != 0 ? latest + 1 : today)}};
  const auto check = [](std::size_t, std::string& typed) -> std::optional<std::string> {
    const bool digits =
        typed.size() == kYearDigits &&
        std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int year = digits ? std::stoi(typed) : 0;
    if (year < person_data::kFirstYear || year > person_data::kLastYear) {
      return "The year has four digits, from 1901 to 2099";
    }
    return std::nullopt;
  };
  if (common::editFieldTable(common, fields, check) == common::TableEnd::Left) return;
  const int year = std::stoi(fields[0].value);

  if (!confirmTwice(kWarningRow,
                    {"Every day record of every person is set to zero; the requirements stay.",
                     "The data files and journals go into " + common.peopleDir +
                         std::string(kArchiveDirectory) + " first, as they are."},
                    "Start the year " + std::to_string(year) + " for every person?",
                    "Are you sure?")) {
    return;
  }
  std::vector<std::string> bases;
  bases.reserve(files.size());
  for (const YearFile& file : files) bases.push_back(file.base);
  if (writeUnderLock([&] { return writeNewYear(bases, year); })) {
    menuMessage = "The year " + std::to_string(year) + " is started for " +
                  std::to_string(files.size()) +
                  (files.size() == 1 ? " data file" : " data files") + "; the old ones are in " +
                  std::string(kArchiveDirectory);
  }
}

bool Nm2Cnf::planNewYear(std::vector<YearFile>& files) {
  std::optional<PersonnelImage> people = readPersonnelImage();
  if (!people) return false;
  for (long n = kFirstPersonRecord; n <= people->recordCount(); ++n) {
    const formats::personnel::PersonRecord person = people->person(n);
    const std::string base = formats::trimRight(person.dataFile);
    if (!formats::personnel::isPlainBaseName(base)) {
      menuMessage = "The data file name of " + fullNameOf(person) +
                    " cannot be used: change it with item 6 first";
      return false;
    }
    const auto same = [&base](const YearFile& file) { return file.base == base; };
    if (auto known = std::find_if(files.begin(), files.end(), same); known != files.end()) {
      known->names += ", " + fullNameOf(person);
      continue;
    }
    YearFile file{base, fullNameOf(person)};
    file.missing = !pc.fileExists(dataFilePath(base));
    if (!file.missing) {
      const std::optional<DataFileImage> image = readDataFileImage(base);
      if (!image) return false;
      const person_data::VersionRecord version = image->version();
      if (person_data::yearState(version) == person_data::YearState::Unreadable) {
        menuMessage =
            dataFilePath(base) + ": the year it holds cannot be read: nothing was changed";
        return false;
      }
      file.year = version.year();
    }
    files.push_back(std::move(file));
  }
  return true;
}

bool Nm2Cnf::writeNewYear(const std::vector<std::string>& bases, int year) {
  // The personnel file as it is now must name the same data files.
  std::vector<YearFile> now;
  if (!planNewYear(now)) return false;
  std::vector<std::string> nowBases;
  nowBases.reserve(now.size());
  for (const YearFile& file : now) nowBases.push_back(file.base);
  if (nowBases != bases) {
    menuMessage = "Another program changed the personnel file meanwhile: nothing was written";
    return false;
  }

  MadeDirectories made(pc);
  std::vector<DataFileImage> images;
  std::vector<std::string> paths;
  std::vector<platform::FileMove> moves;
  for (const YearFile& file : now) {
    std::optional<DataFileImage> image = DataFileImage();
    if (!file.missing) image = readDataFileImage(file.base);
    if (!image) return false;
    const std::string archive = yearArchive(common.peopleDir, file.year.value_or(year - 1));
    const std::optional<std::vector<std::string>> names = filesOfPerson(file.base);
    if (!names) return false;
    if (!names->empty() && !made.make(archive)) return false;
    for (const std::string& name : *names) {
      if (pc.fileExists(archive + name)) {
        menuMessage = archive + name + " is there already: nothing was changed";
        return false;
      }
      moves.push_back({common.peopleDir + name, archive});
    }
    images.push_back(image->forNewYear(year));
    paths.push_back(dataFilePath(file.base));
  }
  std::vector<platform::FileWrite> writes;
  for (std::size_t i = 0; i < images.size(); ++i) writes.push_back({paths[i], images[i].bytes()});
  if (!pc.writeFiles(writes, moves)) return false;
  made.keep();
  return true;
}

}  // namespace utilities
