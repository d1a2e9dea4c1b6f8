// nm2-data journal export, check and import against a person's diary
// journal: the exported rows add up to the day records; a damaged journal
// is named and nothing is written; check finds day records that differ from
// their journal; import leaves the days the diary keeps alone.
#include <array>
#include <map>

#include "formats/journal_file.hpp"
#include "formats/nutrient_amounts.hpp"
#include "formats/person_data_file.hpp"
#include "formats/record_file.hpp"
#include "nutrition/day_record.hpp"
#include "tool_fixture.hpp"
#include "tools/csv.hpp"
#include "tools/decimal_text.hpp"

namespace tools_test {
namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

constexpr int kYear = 1990;
const journal::DayHeader kHeader{1800, journal::RestingSource::Rda, 2500, 1300};

journal::FoodEntry food(const std::string& name, std::int64_t amountMilli,
                        const std::map<int, std::int64_t>& perServing) {
  journal::FoodEntry entry{name, false, journal::AmountUnit::Servings, amountMilli, 0, {}};
  for (const auto& [field, milli] : perServing) {
    entry.perServing[field] = milli;
  }
  return entry;
}

journal::Journal sampleJournal() {
  const auto oatmeal = food("Oatmeal, cooked", 1500, {{4, 166000}, {5, 5940}, {18, 180}});
  auto milk = food("Milk", 300000, {{4, 149000}, {12, 276000}, {24, 124000}});
  milk.unit = journal::AmountUnit::Grams;
  milk.servingGramsMilli = 244000;
  auto soup = food("Vegetable soup", 2000, {{4, 85500}, {16, 870000}, {22, 3250}});
  soup.recipe = true;
  const journal::ActivityEntry walk{"Walking, 3 mph", 3500, 45000};
  journal::Journal j;
  j.year = kYear;
  j.days.push_back({5, kHeader, {oatmeal, milk, walk, journal::WeightEntry{181500}}});
  j.days.push_back({6,
                    kHeader,
                    {journal::TotalsEntry{{0, 2600, 2900, 180, 2000, 70}}, soup,
                     journal::ActivityEntry{"Walking, 3 mph", 3500, 30000}}});
  j.days.push_back({7,
                    kHeader,
                    {journal::ActivityEntry{"Sleeping", 950, 480000},
                     journal::ActivityEntry{"Desk work", 1500, 960000}}});
  j.days.push_back({10, kHeader, {food("Oatmeal, cooked", 1000, {{4, 166000}})}});
  return j;
}

class JournalTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    data = dir / "PEOPLE" / "JSMITH.PRS";
    journalPath = dir / "PEOPLE" / "JSMITH.JRN";
    writeDiary(sampleJournal());
  }

  // The journal, and the data file with the day records computed from it
  // (day 10 had a weight of 179 recorded before; day 9 was imported).
  void writeDiary(const journal::Journal& j) {
    writeBytes(journalPath, journal::encodeJournal(j));
    formats::RecordFile image(kDataRecord, fileBytes(data));
    person_data::FieldRecord before10;
    before10.field[3] = 179;
    for (const journal::Day& day : j.days) {
      const auto before = day.number == 10 ? before10 : person_data::FieldRecord{};
      image.put(static_cast<std::size_t>(day.number),
                nutrition::computeDay(day, before).record.encode());
    }
    person_data::FieldRecord imported;
    imported.field[2] = 2400;
    imported.field[3] = 178;
    imported.field[4] = 2100;
    imported.field[5] = 75;
    image.put(9, imported.encode());
    auto version = person_data::VersionRecord::decode(image.record(person_data::kVersionRecord));
    version.setYear(kYear);
    image.put(person_data::kVersionRecord, version.encode());
    writeBytes(data, image.bytes());
  }

  static void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    writeFile(path, std::string(bytes.begin(), bytes.end()));
  }

  person_data::FieldRecord dayRecord(int day) const {
    const std::string record =
        recordText(fileBytes(data), kDataRecord, static_cast<std::size_t>(day));
    return person_data::FieldRecord::decode(
        std::vector<std::uint8_t>(record.begin(), record.end()));
  }

  fs::path data;
  fs::path journalPath;
};

// The rows of an export summed per date and column, in thousandths.
std::map<std::string, std::array<std::int64_t, 25>> sumsByDate(const std::string& csv) {
  tools::ProblemList problems("export");
  const tools::CsvTable table = tools::parseCsv(csv, problems);
  EXPECT_TRUE(problems.empty());
  std::map<std::string, std::array<std::int64_t, 25>> sums;
  for (const auto& row : table.rows) {
    EXPECT_EQ(row.cells.size(), 29u) << row.line;
    auto& day = sums[row.cells.at(0)];
    for (int field = 1; field <= 24; ++field) {
      const std::string& cell = row.cells.at(4 + static_cast<std::size_t>(field));
      if (cell.empty()) {
        continue;
      }
      const auto milli = tools::parseMilli(cell);
      EXPECT_TRUE(milli.has_value()) << cell;
      day[static_cast<std::size_t>(field)] += milli.value_or(0);
    }
  }
  return sums;
}

TEST_F(JournalTest, ExportedRowsSummedAndRoundedGiveTheDayRecords) {
  const auto csv = ok({"journal", "export", dir.string(), "JSMITH"}).out;
  const auto sums = sumsByDate(csv);
  std::vector<std::string> dates;
  dates.reserve(sums.size());
  for (const auto& [date, fields] : sums) {
    dates.push_back(date);
  }
  EXPECT_EQ(dates, (std::vector<std::string>{"1990-01-05", "1990-01-06", "1990-01-07", "1990-01-09",
                                             "1990-01-10"}));
  for (const int day : {5, 6, 7, 9, 10}) {
    SCOPED_TRACE("day " + std::to_string(day));
    const auto& fields =
        sums.at("1990-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day));
    const auto record = dayRecord(day);
    for (int field = 1; field <= 24; ++field) {
      EXPECT_EQ(formats::recordValueOfMilli(fields[static_cast<std::size_t>(field)]).value,
                record.field[field])
          << "field " << field;
    }
  }
  // Spot checks against the hand-computed day 5 of the nutrition tests.
  EXPECT_EQ(dayRecord(5).field[4], 432);
  EXPECT_EQ(dayRecord(10).field[3], 179);  // as recorded
}

TEST_F(JournalTest, TheRowsOfADay) {
  const auto csv = ok({"journal", "export", dir.string(), "2"}).out;
  const std::string twentyTwoEmpty(22, ',');
  std::string expected =
      "date,kind,name,amount,unit,cal_need,cal_used,weight,cal_eaten,protein,fat,sat_fat,"
      "mono_fat,poly_fat,cholesterol,carbs,calcium,phosphorus,iron,potassium,sodium,vit_a,"
      "vit_b1,vit_b2,vit_b3,vit_c,fiber,magnesium,vit_d\n";
  expected +=
      "1990-01-05,food,\"Oatmeal, cooked\",1.5,servings,,,,249,8.91,0,0,0,0,0,0,0,0,0,0,0,0,0.27,"
      "0,0,0,0,0,0\n";
  expected +=
      "1990-01-05,food,Milk,300,g,,,,183.197,0,0,0,0,0,0,0,339.344,0,0,0,0,0,0,0,0,0,0,0,"
      "152.459\n";
  expected += "1990-01-05,activity,\"Walking, 3 mph\",45,min,,196.875" + twentyTwoEmpty + "\n";
  expected += "1990-01-05,weight,,181.5,lb,,,181.5" + twentyTwoEmpty.substr(1) + "\n";
  expected +=
      "1990-01-05,rest,hours no activity covers,1395,min,2500,2266.875" + twentyTwoEmpty + "\n";
  expected +=
      "1990-01-06,totals,entered totals,,,2600,2900,180,2000,70,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
      "0,0,0\n";
  expected +=
      "1990-01-06,food,Vegetable soup,2,servings,,,,171,0,0,0,0,0,0,0,0,0,0,0,1740,0,0,0,0,0,6.5,"
      "0,0\n";
  EXPECT_EQ(csv.substr(0, expected.size()), expected);
  EXPECT_NE(csv.find("\n1990-01-09,totals,entered totals,,,0,2400,178,2100,75,"),
            std::string::npos);
  EXPECT_NE(csv.find("\n1990-01-10,weight,as recorded,179,lb,,,179,"), std::string::npos);
}

TEST_F(JournalTest, CheckPassesADiaryWhoseRecordsFollowTheirJournal) {
  const auto result = ok({"check", dir.string()});
  EXPECT_EQ(result.out.find("error"), std::string::npos) << result.out;
}

TEST_F(JournalTest, CheckFindsRecordsThatDifferFromTheirJournal) {
  formats::RecordFile image(kDataRecord, fileBytes(data));
  auto day5 = dayRecord(5);
  day5.field[4] = 999;
  day5.field[2] = 1;
  image.put(5, day5.encode());
  writeBytes(data, image.bytes());
  auto result = run({"check", dir.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.out.find("error: PEOPLE\\JSMITH.PRS day 5 (1990-01-05) differs from its "
                            "journal: cal_used 1 (journal 2464), cal_eaten 999 (journal 432)"),
            std::string::npos)
      << result.out;

  writeDiary(sampleJournal());
  auto version = person_data::VersionRecord::decode(
      formats::RecordFile(kDataRecord, fileBytes(data)).record(person_data::kVersionRecord));
  version.setYear(1991);
  image = formats::RecordFile(kDataRecord, fileBytes(data));
  image.put(person_data::kVersionRecord, version.encode());
  writeBytes(data, image.bytes());
  result = run({"check", dir.string()});
  EXPECT_NE(result.out.find("PEOPLE\\JSMITH.JRN holds days of 1990 but PEOPLE\\JSMITH.PRS is of "
                            "1991"),
            std::string::npos)
      << result.out;
}

TEST_F(JournalTest, ADamagedJournalIsNamedAndNothingIsWritten) {
  auto bytes = fileBytes(journalPath);
  bytes.resize(bytes.size() - journal::kRecordLength);  // the last record lost
  writeBytes(journalPath, bytes);
  const auto dataBefore = fileBytes(data);

  auto result = run({"journal", "export", dir.string(), "JSMITH"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("the journal PEOPLE\\JSMITH.JRN is damaged (the file is cut short"),
            std::string::npos)
      << result.err;

  result = run({"check", dir.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.out.find("error: the journal PEOPLE\\JSMITH.JRN is damaged"), std::string::npos)
      << result.out;

  writeFile(root / "days.csv", "day,fat\n20,5\n");
  result = run({"import", dir.string(), "JSMITH", (root / "days.csv").string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("JSMITH.JRN is damaged"), std::string::npos) << result.err;
  EXPECT_EQ(fileBytes(data), dataBefore);
  EXPECT_EQ(fileBytes(journalPath), bytes);
}

TEST_F(JournalTest, ImportLeavesTheDaysTheDiaryKeepsAlone) {
  writeFile(root / "days.csv", "day,fat\n20,5\n6,9\n");
  const auto dataBefore = fileBytes(data);
  const auto result =
      run({"import", dir.string(), "JSMITH", (root / "days.csv").string(), "--force"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("line 3: day 6 is kept in the diary (PEOPLE\\JSMITH.JRN)"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(fileBytes(data), dataBefore);
}

TEST_F(JournalTest, WithoutAJournalImportedDaysExportAsEnteredTotals) {
  fs::remove(journalPath);
  auto result = ok({"journal", "export", dir.string(), "JSMITH"});
  EXPECT_NE(result.out.find("\n1990-01-09,totals,entered totals,,,0,2400,178,2100,75,"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.find("rest"), std::string::npos);

  // A data file from before the year was recorded needs --year.
  formats::RecordFile image(kDataRecord, fileBytes(data));
  image.put(person_data::kVersionRecord, person_data::VersionRecord{"VERSION 2.3A"}.encode());
  writeBytes(data, image.bytes());
  result = run({"journal", "export", dir.string(), "JSMITH"});
  EXPECT_EQ(result.status, tools::kExitUsage);
  EXPECT_NE(result.err.find("give it with --year"), std::string::npos) << result.err;
  result = ok({"journal", "export", dir.string(), "JSMITH", "--year", "2024"});
  EXPECT_NE(result.out.find("\n2024-01-09,totals,"), std::string::npos) << result.out;
}

TEST_F(JournalTest, CheckNamesAMissingOrDamagedActivityTable) {
  const fs::path table = dir / "PEOPLE" / "ACTIVITY.TBL";
  fs::remove(table);
  auto result = ok({"check", dir.string()});
  EXPECT_NE(result.out.find("note: PEOPLE\\ACTIVITY.TBL is missing"), std::string::npos)
      << result.out;
  writeFile(table, "VERSION 2.3A");
  result = run({"check", dir.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.out.find("error: PEOPLE\\ACTIVITY.TBL is damaged"), std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace tools_test
