// init and person add: the records they write, checked byte by byte against
// records built here by hand, and what they refuse.
#include "formats/password.hpp"
#include "formats/person_data_file.hpp"
#include "formats/personnel_file.hpp"
#include "formats/version.hpp"
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

constexpr std::size_t kConfigRecord = 68;
constexpr std::size_t kPersonnelRecord = 68;

class SetupTest : public ToolTest {};

TEST_F(SetupTest, InitWritesConfigurationAndEmptyPersonnelFile) {
  ok({"init", dir.string(), "--people-dir", " people\\ ", "--food-dir", "food\\",
      "--default-person", "jsmith"});

  const std::string expectedConfig = configurationBytes({.note = "",
                                                         .defaultPerson = "JSMITH",
                                                         .status = "CONFIGURED",
                                                         .version = "VERSION 2.3A",
                                                         .masterPassword = storedPasswordOf(""),
                                                         .passwordProtection = "N",
                                                         .foodDir = "FOOD\\",
                                                         .peopleDir = "PEOPLE\\"});
  EXPECT_EQ(fileText(dir / "NM2-FIG.CNF"), expectedConfig);

  EXPECT_EQ(fileText(dir / "PEOPLE" / "DIETPRS.PRS"), personnelHeader("1", "VERSION 2.3A"));
  EXPECT_TRUE(fs::is_directory(dir / "FOOD"));
  EXPECT_TRUE(passwords.prompts.empty()) << "no master password is asked while protection is off";
}

TEST_F(SetupTest, InitWithProtectionStoresTheMasterPasswordScrambled) {
  passwords.answers.push_back("Secret1");
  ok({"init", dir.string(), "--protection", "ON"});
  const auto status = recordText(fileBytes(dir / "NM2-FIG.CNF"), kConfigRecord, 2);
  EXPECT_EQ(status.substr(50, 8), storedPasswordOf("SECRET1"));
  EXPECT_EQ(status.substr(58, 8), padded("Y", 8));
  EXPECT_EQ(passwords.prompts.size(), 1u);
  EXPECT_EQ(fileText(dir / "DIETPRS.PRS").substr(0, 25), padded("1", 25));
}

TEST_F(SetupTest, InitRefusesUnusableMasterPasswords) {
  for (const std::string bad : {"", "NINECHARS", "tab\there"}) {
    passwords.answers = {bad};
    const auto result = run({"init", dir.string(), "--protection", "on"});
    EXPECT_EQ(result.status, tools::kExitDataError) << '"' << bad << '"';
    EXPECT_FALSE(fs::exists(dir / "NM2-FIG.CNF"));
    if (!bad.empty()) {
      EXPECT_EQ(result.err.find(bad), std::string::npos) << "a password is never repeated";
    }
  }
}

TEST_F(SetupTest, InitRefusesDirectoriesThatAreNotPlainDosDirectories) {
  for (const std::string& bad :
       std::vector<std::string>{"PEOPLE", "..\\", "A\\..\\B\\", "A/B\\", "A\\\\B\\", "PE*PLE\\",
                                "1:\\", std::string(62, 'A') + "\\"}) {
    const auto result = run({"init", dir.string(), "--people-dir", bad});
    EXPECT_EQ(result.status, tools::kExitUsage) << bad;
  }
  EXPECT_FALSE(fs::exists(dir / "NM2-FIG.CNF"));
  EXPECT_EQ(run({"init", dir.string(), "--protection", "maybe"}).status, tools::kExitUsage);
  EXPECT_EQ(run({"init", dir.string(), "--default-person", "A.B"}).status, tools::kExitUsage);
}

TEST_F(SetupTest, InitPutsADriveDirectoryWhereItsDriveSettingPoints) {
  const fs::path driveD = root / "drive-d";
  fs::create_directories(driveD);
  settings.drives['D' - 'A'] = driveD;
  ok({"init", dir.string(), "--people-dir", "d:\\diet\\"});
  EXPECT_TRUE(fs::exists(driveD / "DIET" / "DIETPRS.PRS"));
  const auto record4 = recordText(fileBytes(dir / "NM2-FIG.CNF"), kConfigRecord, 4);
  EXPECT_EQ(record4, padded("D:\\DIET\\", 68));
}

TEST_F(SetupTest, ExistingFilesAreReplacedOnlyWithForce) {
  ok({"init", dir.string()});
  writeFile(dir / "DIETPRS.PRS", personnelHeader("2") + record68({{0, "KEPT"}}));
  const auto before = fileBytes(dir / "DIETPRS.PRS");
  const auto refused = run({"init", dir.string()});
  EXPECT_EQ(refused.status, tools::kExitDataError);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_EQ(fileBytes(dir / "DIETPRS.PRS"), before);

  ok({"init", dir.string(), "--force"});
  EXPECT_EQ(fileText(dir / "DIETPRS.PRS"), personnelHeader("1", "VERSION 2.3A"));
}

TEST_F(SetupTest, PersonAddAppendsTheRecordAndWritesAnEmptyDataFile) {
  passwords.answers = {"MASTER1", "pw1"};
  ok({"init", dir.string(), "--people-dir", "PEOPLE\\", "--protection", "on"});
  const auto result =
      ok({"person", "add", dir.string(), "--first", "Mary", "--second", "Jones", "--file", "mj"});
  EXPECT_NE(result.out.find("person record 2"), std::string::npos) << result.out;

  const auto personnel = fileBytes(dir / "PEOPLE" / "DIETPRS.PRS");
  ASSERT_EQ(personnel.size(), 2 * kPersonnelRecord);
  EXPECT_EQ(recordText(personnel, kPersonnelRecord, 1), personnelHeader("2", "VERSION 2.3A"));
  EXPECT_EQ(recordText(personnel, kPersonnelRecord, 2),
            personRecord({"Mary", "Jones", storedPasswordOf("PW1"), "MJ"}));

  const auto data = fileBytes(dir / "PEOPLE" / "MJ.PRS");
  ASSERT_EQ(data.size(), 372 * kDataRecord);
  for (std::size_t n = 1; n <= 371; ++n) {
    ASSERT_EQ(recordText(data, kDataRecord, n), std::string(kDataRecord, '\0')) << n;
  }
  // The version text at 0 and the year of the days (today's) at 12.
  EXPECT_EQ(recordText(data, kDataRecord, 372), padded("VERSION 2.3A2024", 60));

  // Read back as the programs read them.
  const auto record2 = recordText(personnel, kPersonnelRecord, 2);
  const auto person = formats::personnel::PersonRecord::decode(
      std::vector<std::uint8_t>(record2.begin(), record2.end()));
  EXPECT_EQ(person.storedPassword, formats::storedPasswordForm("pw1"));
  EXPECT_TRUE(formats::personnel::isPlainBaseName(person.dataFile));
  const auto version = recordText(data, kDataRecord, 372);
  EXPECT_TRUE(formats::versionMatches(formats::person_data::VersionRecord::decode(
                                          std::vector<std::uint8_t>(version.begin(), version.end()))
                                          .versionText));
}

TEST_F(SetupTest, PersonAddWithDefaultNamesThePersonInTheConfiguration) {
  makeSimpleInstallation();
  passwords.answers = {""};
  ok({"person", "add", dir.string(), "--first", "ANN", "--file", "ann", "--default"});
  const auto record1 = recordText(fileBytes(dir / "NM2-FIG.CNF"), kConfigRecord, 1);
  EXPECT_EQ(record1.substr(58, 8), padded("ANN", 8));
  const auto personnel = fileBytes(dir / "PEOPLE" / "DIETPRS.PRS");
  EXPECT_EQ(recordText(personnel, kPersonnelRecord, 1).substr(0, 25), padded("3", 25));
  EXPECT_EQ(recordText(personnel, kPersonnelRecord, 2).substr(58, 8), padded("JSMITH", 8));
  EXPECT_EQ(recordText(personnel, kPersonnelRecord, 3).substr(50, 8), storedPasswordOf(""));
}

TEST_F(SetupTest, PersonAddRefusesBadNamesAndClashes) {
  makeSimpleInstallation();
  const auto personnelBefore = fileBytes(dir / "PEOPLE" / "DIETPRS.PRS");
  struct Case {
    std::vector<std::string> options;
    int status;
  };
  const std::vector<Case> cases = {
      {{"--first", "A", "--file", "A.B"}, tools::kExitUsage},
      {{"--first", "A", "--file", "NINECHARS"}, tools::kExitUsage},
      {{"--first", "A", "--file", "..\\X"}, tools::kExitUsage},
      {{"--first", "A", "--file", "dietprs"}, tools::kExitUsage},
      {{"--first", std::string(26, 'A'), "--file", "A"}, tools::kExitUsage},
      {{"--first", "A\x01", "--file", "A"}, tools::kExitUsage},
      {{"--file", "A"}, tools::kExitUsage},
      {{"--first", "A", "--file", "JSmith"}, tools::kExitDataError},  // JSMITH's file
  };
  for (const auto& c : cases) {
    passwords.answers = {""};
    std::vector<std::string> args{"person", "add", dir.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(run(args).status, c.status) << c.options.back();
  }
  EXPECT_EQ(fileBytes(dir / "PEOPLE" / "DIETPRS.PRS"), personnelBefore);
  EXPECT_FALSE(fs::exists(dir / "PEOPLE" / "A.PRS"));
}

TEST_F(SetupTest, PersonAddDoesNotReplaceAnExistingDataFileWithoutForce) {
  makeSimpleInstallation();
  writeFile(dir / "PEOPLE" / "ANN.PRS", "old data");
  passwords.answers = {""};
  EXPECT_EQ(run({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN"}).status,
            tools::kExitDataError);
  EXPECT_EQ(fileText(dir / "PEOPLE" / "ANN.PRS"), "old data");
  EXPECT_EQ(fileBytes(dir / "PEOPLE" / "DIETPRS.PRS").size(), 2 * kPersonnelRecord);

  passwords.answers = {""};
  ok({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN", "--force"});
  EXPECT_EQ(fileBytes(dir / "PEOPLE" / "ANN.PRS").size(), 372 * kDataRecord);
}

TEST_F(SetupTest, PersonAddStopsAtOneHundredPersons) {
  ok({"init", dir.string()});
  std::string personnel = personnelHeader("101");
  for (int n = 2; n <= 101; ++n) {
    personnel += personRecord({.name2 = "P",
                               .storedPassword = storedPasswordOf(""),
                               .dataFile = "P" + std::to_string(n)});
  }
  writeFile(dir / "DIETPRS.PRS", personnel);
  passwords.answers = {""};
  const auto result = run({"person", "add", dir.string(), "--first", "X", "--file", "X"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("full"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace tools_test
