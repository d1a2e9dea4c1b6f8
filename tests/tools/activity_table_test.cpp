// The shipped activity table: made from its source, put into a new
// installation by init and demo, never replaced once there.
#include <algorithm>
#include <set>

#include "formats/activity_table.hpp"
#include "tool_fixture.hpp"
#include "tools/activity_csv.hpp"

namespace tools_test {
namespace {

namespace activities = formats::activities;

const fs::path kSourceDir = fs::path(NUMOLOG_SOURCE_DIR) / "data" / "activities";

TEST(ShippedActivityTable, IsMadeFromItsSourceAndHoldsCommonActivities) {
  const auto table =
      tools::readActivityCsv(fileText(kSourceDir / "activities.csv"), "activities.csv");
  EXPECT_EQ(activities::encodeActivityTable(table), fileBytes(kSourceDir / "ACTIVITY.TBL"))
      << "run: cmake --build build --target activity_table";
  EXPECT_GE(table.activities.size(), 60u);
  EXPECT_LE(table.activities.size(), 100u);
  std::set<std::string> codes;
  for (const auto& activity : table.activities) {
    codes.insert(activity.code);
  }
  EXPECT_EQ(codes.size(), table.activities.size()) << "a code is listed twice";
  const auto walking = std::find_if(table.activities.begin(), table.activities.end(),
                                    [](const auto& a) { return a.code == "17190"; });
  ASSERT_NE(walking, table.activities.end());
  EXPECT_EQ(walking->metMilli, 3500);
}

TEST(ShippedActivityTable, SourceProblemsAreListedWithTheirLines) {
  const std::string csv =
      "code,met,name\n"
      "17190,3.5,\"Walking, 3 mph\"\n"
      "17200,4.33x,Walking brisk\n"
      "1720,4.3,Walking\n"
      "17220,5.0,A name far longer than thirty characters\n";
  try {
    tools::readActivityCsv(csv, "acts.csv");
    ADD_FAILURE() << "accepted";
  } catch (const tools::DataError& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("acts.csv, line 3, column 2 (met)"), std::string::npos) << text;
    EXPECT_NE(text.find("acts.csv, line 4: the compendium code"), std::string::npos) << text;
    EXPECT_NE(text.find("acts.csv, line 5: the name is longer"), std::string::npos) << text;
    EXPECT_EQ(text.find("line 2"), std::string::npos) << text;
  }
  EXPECT_THROW(tools::readActivityCsv("code,name\n17190,Walking\n", "x.csv"), tools::DataError);
}

class ActivityTableSetUp : public ToolTest {
 public:
  fs::path shipped() const {
    return fs::path(NUMOLOG_BIN_DIR).parent_path() / "share" / "numolog" / "activities" /
           "ACTIVITY.TBL";
  }
  std::vector<std::uint8_t> ownTable() const {
    activities::ActivityTable table;
    table.activities.push_back(activities::ownActivity("Rowing on the lake", 4250, "JSMITH"));
    return activities::encodeActivityTable(table);
  }
};

TEST_F(ActivityTableSetUp, InitAndDemoWriteTheShippedTable) {
  makeSimpleInstallation();
  EXPECT_EQ(fileBytes(dir / "PEOPLE" / "ACTIVITY.TBL"), fileBytes(shipped()));

  const fs::path demo = root / "demo";
  const auto result = ok({"demo", demo.string(), "--year", "1990"});
  EXPECT_EQ(fileBytes(demo / "PEOPLE" / "ACTIVITY.TBL"), fileBytes(shipped()));
  EXPECT_NE(result.out.find("ACTIVITY.TBL"), std::string::npos) << result.out;
}

TEST_F(ActivityTableSetUp, ATableThatIsThereIsKeptWithItsOwnActivities) {
  makeSimpleInstallation();
  const fs::path table = dir / "PEOPLE" / "ACTIVITY.TBL";
  const auto own = ownTable();
  writeFile(table, std::string(own.begin(), own.end()));

  auto result = ok({"init", dir.string(), "--people-dir", "PEOPLE\\", "--force"});
  EXPECT_NE(result.out.find("kept " + table.string()), std::string::npos) << result.out;
  EXPECT_EQ(fileBytes(table), own);

  fs::create_directories(root / "demo" / "PEOPLE");
  writeFile(root / "demo" / "PEOPLE" / "ACTIVITY.TBL", std::string(own.begin(), own.end()));
  result = ok({"demo", (root / "demo").string(), "--force"});
  EXPECT_EQ(fileBytes(root / "demo" / "PEOPLE" / "ACTIVITY.TBL"), own);
}

TEST_F(ActivityTableSetUp, WithoutTheShippedTableNothingIsWritten) {
  settings.programDirectory = root / "elsewhere" / "bin";
  const auto result = run({"init", dir.string(), "--people-dir", "PEOPLE\\"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("not installed completely"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(dir / "NM2-FIG.CNF"));
  EXPECT_FALSE(fs::exists(dir / "PEOPLE" / "DIETPRS.PRS"));

  EXPECT_EQ(run({"demo", (root / "demo").string()}).status, tools::kExitDataError);
  EXPECT_FALSE(fs::exists(root / "demo" / "NM2-FIG.CNF"));
}

}  // namespace
}  // namespace tools_test
