// nm2-data export --summary: the averages over the days that hold entries
// beside NM2-ANL's own figure (every day of the range, empty ones as zero)
// and the requirements the report puts beside each item.
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

using test_support::DataFile;

class ExportSummary : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    data = dir / "PEOPLE" / "JSMITH.PRS";
  }
  // The summary's row of `item`, without its line end.
  static std::string rowOf(const std::string& csv, const std::string& item) {
    const auto start = csv.find("\n" + item + ",");
    if (start == std::string::npos) return "";
    return csv.substr(start + 1, csv.find('\n', start + 1) - start - 1);
  }
  fs::path data;
};

TEST_F(ExportSummary, AveragesOverTheDaysWithEntriesBesideTheProgramsFigure) {
  // Days 10-13: two days with entries, two empty ones. Fat 3 and 2: 2.5 over
  // the two days, 5 / 4 = 1.25 over the range, which the program shows as 1.
  // Protein 5 and 6: 5.5 and 11 / 4 = 2.75, shown as 3. Weight only on day 10.
  writeFile(data, DataFile()
                      .field(10, 6, 3)
                      .field(10, 5, 5)
                      .field(10, 3, 180)
                      .field(10, 4, 2001)
                      .field(12, 6, 2)
                      .field(12, 5, 6)
                      .field(12, 4, 1998)
                      .field(12, 2, -7)
                      .field(DataFile::kManualRecord, 1, 2500)
                      .field(DataFile::kManualRecord, 4, 170)
                      .field(DataFile::kManualRecord, 6, 65)
                      .field(DataFile::kRdaRecord, 1, 2700)
                      .field(DataFile::kRdaRecord, 2, 1800)
                      .field(DataFile::kRdaRecord, 4, 165)
                      .field(DataFile::kRdaRecord, 6, 70)
                      .bytes());
  const std::string csv =
      ok({"export", dir.string(), "jsmith", "--summary", "--from", "10", "--to", "13"}).out;
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "item,days,average,range_average,manual,rda");
  EXPECT_EQ(rowOf(csv, "fat"), "fat,2,2.5,1,65,70");
  EXPECT_EQ(rowOf(csv, "protein"), "protein,2,5.5,3,0,0");
  EXPECT_EQ(rowOf(csv, "cal_eaten"), "cal_eaten,2,1999.5,1000,2500,2700")
      << "beside the calorie needs";
  EXPECT_EQ(rowOf(csv, "weight"), "weight,2,90.0,45,170,165") << "beside the ideal weight";
  EXPECT_EQ(rowOf(csv, "cal_used"), "cal_used,2,-3.5,-2,,") << "no requirement beside it";
  EXPECT_EQ(rowOf(csv, "cal_need"), "") << "the report does not show it";
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 24) << "the header and 23 rows";
  // The rows stand in the report's order.
  EXPECT_LT(csv.find("\ncal_eaten,"), csv.find("\nweight,"));
  EXPECT_LT(csv.find("\nweight,"), csv.find("\ncal_used,"));
  EXPECT_LT(csv.find("\ncal_used,"), csv.find("\nprotein,"));
  EXPECT_LT(csv.find("\nmagnesium,"), csv.find("\nvit_d,"));
}

TEST_F(ExportSummary, ARangeWithoutEntriesHasNoAverage) {
  const std::string csv = ok({"export", dir.string(), "jsmith", "--summary", "--from", "2024-02-01",
                              "--to", "2024-02-29"})
                              .out;
  EXPECT_EQ(rowOf(csv, "fat"), "fat,0,,0,0,0");
  EXPECT_EQ(run({"export", dir.string(), "jsmith", "--summary", "--requirements"}).status,
            tools::kExitUsage);
}

}  // namespace
}  // namespace tools_test
