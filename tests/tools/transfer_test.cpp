// import, requirements and export against a person's data file: round
// trips, what is refused (and then left untouched), and the password.
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

const std::string kHeader =
    "cal_need,cal_used,weight,cal_eaten,protein,fat,sat_fat,mono_fat,poly_fat,cholesterol,carbs,"
    "calcium,phosphorus,iron,potassium,sodium,vit_a,vit_b1,vit_b2,vit_b3,vit_c,fiber,magnesium,"
    "vit_d\n";
// The requirement records' names of the first four slots.
const std::string kRequirementHeader =
    "cal_need,rmr,weight,ideal_weight" + kHeader.substr(kHeader.find(",protein"));

class TransferTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    data = dir / "PEOPLE" / "JSMITH.PRS";
    csv = root / "in.csv";
  }
  fs::path data;
  fs::path csv;
};

TEST_F(TransferTest, ImportThenExportGivesTheSameCsv) {
  const std::string days =
      "day," + kHeader +
      "1,0,2600,185,2400,80,70,25,28,12,300,290,900,1100,14,3000,3200,5000,1,2,20,90,22,320,250\n"
      "60,0,2500,184,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
      "366,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-32768\n";
  writeFile(csv, days);
  ok({"import", dir.string(), "jsmith", csv.string()});
  EXPECT_EQ(ok({"export", dir.string(), "JSMITH"}).out, days);

  // The same by record number, and with dates of a leap year.
  const auto dated = ok({"export", dir.string(), "2", "--year", "2024"}).out;
  EXPECT_EQ(dated.substr(0, dated.find('\n')), "date," + kHeader.substr(0, kHeader.size() - 1));
  EXPECT_NE(dated.find("\n2024-02-29,0,2500,184,-1,"), std::string::npos) << dated;
  EXPECT_NE(dated.find("\n2024-12-31,7,"), std::string::npos) << dated;
  writeFile(csv, dated);
  ok({"import", dir.string(), "2", csv.string(), "--force"});
  EXPECT_EQ(ok({"export", dir.string(), "2", "--year", "2024"}).out, dated);
}

TEST_F(TransferTest, ImportWritesTheFieldsOfTheDayRecordAndKeepsTheRest) {
  auto bytes = fileBytes(data);
  bytes[60 * 9 + 48] = 0x2A;  // field 25 of day 10: not an item, kept
  std::ofstream(data, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  writeFile(csv, "date,weight,vit_d,cal_used\n2024-01-10,-2,513,258\n");
  ok({"import", dir.string(), "JSMITH", csv.string()});

  const auto after = fileBytes(data);
  ASSERT_EQ(after.size(), 372 * kDataRecord);
  const std::string day10 = recordText(after, kDataRecord, 10);
  // Built by hand: field 2 = 258 (02 01), field 3 = -2 (FE FF), field 24 = 513 (01 02).
  std::string expected(kDataRecord, '\0');
  expected[2] = '\x02';
  expected[3] = '\x01';
  expected[4] = '\xFE';
  expected[5] = '\xFF';
  expected[46] = '\x01';
  expected[47] = '\x02';
  expected[48] = '\x2A';
  EXPECT_EQ(day10, expected);
  for (std::size_t n : {1u, 9u, 11u, 366u, 367u, 371u}) {
    EXPECT_EQ(recordText(after, kDataRecord, n), std::string(kDataRecord, '\0')) << n;
  }
  EXPECT_EQ(recordText(after, kDataRecord, 372), padded("VERSION 2.3A2024", 60));
}

TEST_F(TransferTest, ABadFileWritesNothing) {
  const auto before = fileBytes(data);
  writeFile(csv, "day,fat,iron\n1,10,2\n2,10,99999\n3,1,1\n");
  const auto result = run({"import", dir.string(), "JSMITH", csv.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find(csv.string() + ", line 3, column 3 (iron): 99999 is outside"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(fileBytes(data), before);
  for (const auto& entry : fs::directory_iterator(dir / "PEOPLE")) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
  }
}

TEST_F(TransferTest, DaysThatHoldValuesAreReplacedOnlyWithForce) {
  writeFile(csv, "day,fat\n3,10\n");
  ok({"import", dir.string(), "JSMITH", csv.string()});
  writeFile(csv, "day,fat\n4,20\n3,11\n");
  const auto refused = run({"import", dir.string(), "JSMITH", csv.string()});
  EXPECT_EQ(refused.status, tools::kExitDataError);
  EXPECT_NE(refused.err.find("line 3: day 3 already holds values"), std::string::npos)
      << refused.err;
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 4), 6), 0) << "nothing written";

  ok({"import", dir.string(), "JSMITH", csv.string(), "--force"});
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 3), 6), 11);
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 4), 6), 20);
}

TEST_F(TransferTest, RequirementsGoToRecords367And371AndExportAgain) {
  const std::string requirements = "kind," + kRequirementHeader +
                                   "manual,2500,1850,190,175,70,80,25,30,20,300,320,1000,1000,12,"
                                   "3500,2400,5000,2,2,20,90,30,400,400\n"
                                   "rda,2700,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-3\n";
  writeFile(csv, requirements);
  ok({"requirements", dir.string(), "JSMITH", csv.string()});
  const auto bytes = fileBytes(data);
  EXPECT_EQ(fieldOf(recordText(bytes, kDataRecord, 367), 1), 2500);
  EXPECT_EQ(fieldOf(recordText(bytes, kDataRecord, 367), 4), 175);
  EXPECT_EQ(fieldOf(recordText(bytes, kDataRecord, 371), 1), 2700);
  EXPECT_EQ(fieldOf(recordText(bytes, kDataRecord, 371), 24), -3);
  EXPECT_EQ(recordText(bytes, kDataRecord, 368), std::string(kDataRecord, '\0'));
  EXPECT_EQ(ok({"export", dir.string(), "JSMITH", "--requirements"}).out, requirements);
  // The day records' names, which earlier exports wrote, still mean the
  // first four slots.
  writeFile(csv, "kind,cal_used,cal_eaten\nmanual,1700,160\n");
  ok({"requirements", dir.string(), "JSMITH", csv.string(), "--force"});
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 367), 2), 1700);
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 367), 4), 160);
  EXPECT_EQ(ok({"export", dir.string(), "JSMITH"}).out, "day," + kHeader) << "no day holds values";

  writeFile(csv, "kind,fat\nrda,1\n");
  EXPECT_EQ(run({"requirements", dir.string(), "JSMITH", csv.string()}).status,
            tools::kExitDataError);
  ok({"requirements", dir.string(), "JSMITH", csv.string(), "--force"});
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 371), 1), 0);
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 371), 6), 1);
}

TEST_F(TransferTest, ExportRangesAndYears) {
  writeFile(csv, "day,fat\n31,1\n32,2\n59,3\n60,4\n366,5\n");
  ok({"import", dir.string(), "JSMITH", csv.string()});
  struct Case {
    std::vector<std::string> options;
    std::string rows;  // the key cells of the rows, joined by blanks
  };
  const std::vector<Case> cases = {
      {{"--from", "32", "--to", "60"}, "32 59 60"},
      {{"--from", "2023-02-01", "--to", "2023-03-01"}, "2023-02-01 2023-02-28 2023-03-01"},
      {{"--to", "2024-02-29"}, "2024-01-31 2024-02-01 2024-02-28 2024-02-29"},
      {{"--year", "2023", "--from", "60"}, "2023-03-01"},
      {{"--year", "2024", "--from", "366"}, "2024-12-31"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"export", dir.string(), "JSMITH"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto result = ok(args);
    std::string keys;
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      keys += (keys.empty() ? "" : " ") + line.substr(0, line.find(','));
    }
    EXPECT_EQ(keys, c.rows) << c.options[1];
  }
  EXPECT_NE(ok({"export", dir.string(), "JSMITH", "--year", "2023"}).err.find("day 366"),
            std::string::npos);
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--from", "10", "--to", "5"},
                                              {"--from", "367"},
                                              {"--from", "2023-01-01", "--to", "2024-01-01"},
                                              {"--year", "23"},
                                              {"--year", "2023", "--to", "366"},
                                              {"--requirements", "--from", "1"}}) {
    std::vector<std::string> args{"export", dir.string(), "JSMITH"};
    args.insert(args.end(), bad.begin(), bad.end());
    EXPECT_EQ(run(args).status, tools::kExitUsage) << bad[1];
  }
}

TEST_F(TransferTest, UnknownPersonsAndRefusedDataFiles) {
  writeFile(csv, "day,fat\n1,1\n");
  for (const std::string who : {"NOBODY", "3", "1", "0"}) {
    const auto result = run({"import", dir.string(), who, csv.string()});
    EXPECT_EQ(result.status, tools::kExitDataError) << who;
  }
  // A data file of another version is refused as the analysis refuses it.
  auto bytes = fileBytes(data);
  bytes[371 * 60 + 8] = '1';  // "VERSION 1.3A"
  std::ofstream(data, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const auto result = run({"import", dir.string(), "JSMITH", csv.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("VERSION 1.3A"), std::string::npos) << result.err;
  EXPECT_EQ(fileBytes(data), bytes);
}

class ProtectedTransferTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeProtectedInstallation();
    csv = root / "in.csv";
    writeFile(csv, "day,fat\n1,5\n");
  }
  fs::path csv;
};

TEST_F(ProtectedTransferTest, ThePersonsOrTheMasterPasswordOpensThePerson) {
  passwords.answers = {"OWN"};  // letters count without regard to case
  ok({"import", dir.string(), "ANN", csv.string()});
  passwords.answers = {"Master"};
  const auto result = ok({"export", dir.string(), "ANN"});
  EXPECT_NE(result.out.find("\n1,0,0,0,0,0,5,"), std::string::npos) << result.out;
  EXPECT_EQ(passwords.prompts.back(), "Password for ANN: ");
}

TEST_F(ProtectedTransferTest, AWrongPasswordIsRefusedAndNothingIsShownOrWritten) {
  const auto before = fileBytes(dir / "ANN.PRS");
  for (const std::string wrong : {"", "OWN2", "MASTE"}) {
    passwords.answers = {wrong};
    const auto exported = run({"export", dir.string(), "ANN"});
    EXPECT_EQ(exported.status, tools::kExitDataError);
    EXPECT_EQ(exported.out, "");
    EXPECT_NE(exported.err.find("invalid password"), std::string::npos);
    passwords.answers = {wrong};
    EXPECT_EQ(run({"import", dir.string(), "ANN", csv.string()}).status, tools::kExitDataError);
  }
  EXPECT_EQ(fileBytes(dir / "ANN.PRS"), before);
}

}  // namespace
}  // namespace tools_test
