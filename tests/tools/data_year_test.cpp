// The year of a data file in nm2-data: person add and demo write it,
// import keeps days of another year out and gives a blank file its year,
// day numbers go into the file's year, requirements and check see a damaged
// year. The year bytes (record 372, bytes 12-15) are read here by hand.
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

constexpr std::size_t kVersionRecord = 372;
constexpr std::size_t kYearOffset = 12;

class DataYearTest : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();  // JSMITH, made on 2024-06-15
    data = dir / "PEOPLE" / "JSMITH.PRS";
    csv = root / "days.csv";
  }

  std::string yearBytes() const {
    return recordText(fileBytes(data), kDataRecord, kVersionRecord).substr(kYearOffset, 4);
  }
  void setYearBytes(std::string_view bytes) {
    std::string content = fileText(data);
    content.replace((kVersionRecord - 1) * kDataRecord + kYearOffset, 4, bytes);
    writeFile(data, content);
  }
  RunResult importDays(std::string_view days) {
    writeFile(csv, days);
    return run({"import", dir.string(), "JSMITH", csv.string()});
  }

  fs::path data;
  fs::path csv;
};

TEST_F(DataYearTest, NewDataFilesNameTheirYear) {
  EXPECT_EQ(yearBytes(), "2024") << "today's year";
  passwords.answers = {""};
  ok({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN", "--year", "2023"});
  EXPECT_EQ(recordText(fileBytes(dir / "PEOPLE" / "ANN.PRS"), kDataRecord, kVersionRecord)
                .substr(kYearOffset, 4),
            "2023");
  passwords.answers = {""};
  const auto outside =
      run({"person", "add", dir.string(), "--first", "OLD", "--file", "OLD", "--year", "1850"});
  EXPECT_EQ(outside.status, tools::kExitDataError);
  EXPECT_NE(outside.err.find("1850 is not a year of 1901-2099"), std::string::npos) << outside.err;
  EXPECT_FALSE(fs::exists(dir / "PEOPLE" / "OLD.PRS"));

  ok({"demo", (root / "demo").string(), "--year", "2022"});
  EXPECT_EQ(recordText(fileBytes(root / "demo" / "PEOPLE" / "KIM.PRS"), kDataRecord, kVersionRecord)
                .substr(kYearOffset, 4),
            "2022");
}

TEST_F(DataYearTest, ADayOfAnotherYearIsRefusedWithBothYearsNamed) {
  setYearBytes("2026");
  const auto before = fileBytes(data);
  for (const char* day : {"2024-02-29", "1850-12-21"}) {
    const auto result = importDays(std::string("date,weight\n") + day + ",150\n");
    EXPECT_EQ(result.status, tools::kExitDataError) << day;
    EXPECT_NE(result.err.find("PEOPLE\\JSMITH.PRS: the data file holds 2026, not " +
                              std::string(day).substr(0, 4) +
                              ": start a new year with NUMO's Utilities, item 1"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(fileBytes(data), before);
  }
  EXPECT_EQ(importDays("date,weight\n2026-03-01,150\n").status, tools::kExitOk);
}

TEST_F(DataYearTest, ABlankYearTakesTheYearOfTheFirstDatedImport) {
  setYearBytes("    ");
  EXPECT_EQ(importDays("day,weight\n5,150\n").status, tools::kExitOk);
  EXPECT_EQ(yearBytes(), "    ") << "day numbers name no year";
  EXPECT_EQ(importDays("date,weight\n2023-03-01,150\n").status, tools::kExitOk);
  EXPECT_EQ(yearBytes(), "2023");
  EXPECT_EQ(importDays("date,weight\n2024-03-01,150\n").status, tools::kExitDataError);

  setYearBytes(std::string(4, '\0'));  // a version record cut short
  EXPECT_EQ(importDays("date,weight\n1850-12-21,150\n").status, tools::kExitDataError);
  EXPECT_EQ(yearBytes(), std::string(4, '\0'));
}

TEST_F(DataYearTest, DayNumbersGoIntoTheFilesYear) {
  setYearBytes("2025");
  const auto result = importDays("day,weight\n365,150\n366,151\n");
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("line 3: day 366 does not exist in 2025"), std::string::npos)
      << result.err;
  setYearBytes("2024");
  EXPECT_EQ(importDays("day,weight\n366,151\n").status, tools::kExitOk);
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 366), 3), 151);
}

TEST_F(DataYearTest, ADamagedYearTakesNothingAndCheckReportsIt) {
  setYearBytes("20x6");
  const auto before = fileBytes(data);
  EXPECT_EQ(importDays("day,weight\n5,150\n").status, tools::kExitDataError);
  writeFile(root / "needs.csv", "kind,fat\nmanual,70\n");
  const auto requirements =
      run({"requirements", dir.string(), "JSMITH", (root / "needs.csv").string()});
  EXPECT_EQ(requirements.status, tools::kExitDataError);
  EXPECT_NE(requirements.err.find("the data file's year reads \"20x6\""), std::string::npos)
      << requirements.err;
  EXPECT_EQ(fileBytes(data), before);

  const auto check = run({"check", dir.string()});
  EXPECT_EQ(check.status, tools::kExitDataError);
  EXPECT_NE(check.out.find("error: PEOPLE\\JSMITH.PRS: the year of its days (record 372, bytes "
                           "12-15) reads \"20x6\", not four digits"),
            std::string::npos)
      << check.out;
  setYearBytes("    ");
  EXPECT_EQ(run({"check", dir.string()}).status, tools::kExitOk) << "a blank year is no error";
}

}  // namespace
}  // namespace tools_test
