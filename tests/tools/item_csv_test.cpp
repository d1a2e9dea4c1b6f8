// Reading day and requirement CSV: what is accepted, and every problem
// reported with its file, line and column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/item_csv.hpp"
#include "tools/tool_error.hpp"

namespace {

using tools::readDayCsv;
using tools::readRequirementCsv;

// The message of the DataError thrown by `read`, or "" when nothing was thrown.
template <typename Read>
std::string problemsOf(Read read) {
  try {
    read();
  } catch (const tools::DataError& error) {
    return error.what();
  }
  return "";
}

TEST(DayCsv, ReadsColumnsInAnyOrderWithQuotesBlanksAndLineEnds) {
  const std::string text =
      "\xEF\xBB\xBF"
      "FAT, \"date\" ,cal_eaten\r\n"
      "\r\n"
      "12,2024-03-01,\"2100\"\r\n"
      "  , 2024-01-02 , -5\n";
  const auto import = readDayCsv(text, "days.csv");
  ASSERT_EQ(import.days.size(), 2u);
  EXPECT_EQ(import.year, 2024);
  EXPECT_EQ(import.days[0].day, 2);  // sorted by day
  EXPECT_EQ(import.days[0].line, 4);
  EXPECT_EQ(import.days[0].values[6], 0);  // an empty cell is 0
  EXPECT_EQ(import.days[0].values[4], -5);
  EXPECT_EQ(import.days[1].day, 61);  // 1 March of a leap year
  EXPECT_EQ(import.days[1].values[6], 12);
  EXPECT_EQ(import.days[1].values[4], 2100);
  EXPECT_EQ(import.days[1].values[5], 0);  // a column left out is 0
}

TEST(DayCsv, DayNumbersAndTheLimitsOfSixteenBits) {
  const auto import = readDayCsv("day,vit_d,cal_need\n366,32767,-32768\n1,0,0\n", "d.csv");
  ASSERT_EQ(import.days.size(), 2u);
  EXPECT_FALSE(import.year);
  EXPECT_EQ(import.days[1].day, 366);
  EXPECT_EQ(import.days[1].values[24], 32767);
  EXPECT_EQ(import.days[1].values[1], -32768);
}

TEST(DayCsv, EveryProblemNamesItsLineAndColumn) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"date,fat,sugar\n", "d.csv, line 1, column 3 (sugar): unknown column \"sugar\""},
      {"date,fat,FAT\n",
       "d.csv, line 1, column 3 (FAT): the column appears twice (first as column 2)"},
      {"date,day,fat\n", "d.csv, line 1, column 2 (day): give either a date or a day column"},
      {"fat,protein\n", "d.csv, line 1: the header names no date or day column"},
      {"date,,fat\n", "d.csv, line 1, column 2: the column has no name"},
      {"", "d.csv: the file is empty: no header line"},
      {"date,fat\n2024-02-30,1\n", "d.csv, line 2, column 1 (date): \"2024-02-30\" is not a date"},
      {"date,fat\n2024-3-1,1\n", "d.csv, line 2, column 1 (date): \"2024-3-1\" is not a date"},
      {"day,fat\n0,1\n", "d.csv, line 2, column 1 (day): \"0\" is not a day number (1-366)"},
      {"day,fat\n367,1\n", "d.csv, line 2, column 1 (day): \"367\" is not a day number"},
      {"fat,day\n1,x\n", "d.csv, line 2, column 2 (day): \"x\" is not a day number"},
      {"day,fat\n1,12.5\n", "d.csv, line 2, column 2 (fat): \"12.5\" is not a whole number"},
      {"day,fat\n1,1e3\n", "d.csv, line 2, column 2 (fat): \"1e3\" is not a number"},
      {"day,fat\n1,32768\n",
       "d.csv, line 2, column 2 (fat): 32768 is outside the range -32768 to 32767"},
      {"day,fat\n1,-32769\n", "d.csv, line 2, column 2 (fat): -32769 is outside the range"},
      {"day,fat\n5,1\n\n5,2\n", "d.csv, line 4, column 1 (day): day 5 again (first on line 2;"},
      {"date,fat\n2024-01-05,1\n2025-01-05,2\n",
       "d.csv, line 3, column 1 (date): the date lies in 2025, line 2 in 2024: a data file holds "
       "one year"},
      {"day,fat\n1\n", "d.csv, line 2: 1 cells where the header has 2"},
      {"day,fat\n1,2,3\n", "d.csv, line 2: 3 cells where the header has 2"},
      {"day,fat\n1,\"2\n", "d.csv, line 2, column 2: the quote is not closed"},
      {"day,fat\n1,\"2\"x\n", "d.csv, line 2, column 2: text after the closing quote"},
  };
  for (const auto& c : cases) {
    const std::string problems = problemsOf([&] { readDayCsv(c.text, "d.csv"); });
    EXPECT_NE(problems.find(c.expected), std::string::npos) << "input:\n"
                                                            << c.text << "\ngot:\n"
                                                            << problems;
    EXPECT_NE(problems.find("nothing was written"), std::string::npos);
  }
}

TEST(DayCsv, AllProblemsOfAFileAreListed) {
  const std::string problems =
      problemsOf([] { readDayCsv("day,fat,iron\n1,x,2\n2,3,y\n400,1,1\n", "d.csv"); });
  EXPECT_NE(problems.find("line 2, column 2 (fat)"), std::string::npos) << problems;
  EXPECT_NE(problems.find("line 3, column 3 (iron)"), std::string::npos) << problems;
  EXPECT_NE(problems.find("line 4, column 1 (day)"), std::string::npos) << problems;
}

TEST(RequirementCsv, ReadsManualAndRdaRows) {
  const auto import =
      readRequirementCsv("kind,cal_need,vit_d\nRDA,2700,400\nmanual,2500,\n", "r.csv");
  ASSERT_TRUE(import.manual && import.rda);
  EXPECT_EQ(import.manual->values[1], 2500);
  EXPECT_EQ(import.manual->values[24], 0);
  EXPECT_EQ(import.rda->values[24], 400);
  EXPECT_EQ(import.rda->line, 2);
}

TEST(RequirementCsv, TheFirstFourSlotsByTheirRequirementNames) {
  tools::CsvImportOptions options;
  options.round = true;
  const auto import = readRequirementCsv(
      "kind,cal_need,RMR,weight,ideal_weight,vit_b1\nrda,2600,1750.5,180,165,1.2\n", "r.csv",
      options);
  ASSERT_TRUE(import.rda);
  EXPECT_EQ(import.rda->values[1], 2600);
  EXPECT_EQ(import.rda->values[2], 1750);
  EXPECT_EQ(import.rda->values[3], 180);
  EXPECT_EQ(import.rda->values[4], 165);
  EXPECT_EQ(import.rda->values[18], 1);
  EXPECT_EQ(import.notes.roundedValues, 2);
  // Trackers' spellings mean day values; in a requirements file they are unknown.
  EXPECT_NE(problemsOf([] {
              readRequirementCsv("kind,Energy (kcal)\nrda,2000\n", "r.csv");
            }).find("unknown column \"Energy (kcal)\""),
            std::string::npos);
}

TEST(RequirementCsv, ProblemsNameTheirLineAndColumn) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"fat\n", "r.csv, line 1: the header names no kind column"},
      {"kind,fat\nusual,1\n",
       "r.csv, line 2, column 1 (kind): \"usual\" is not a kind (manual or rda)"},
      {"kind,fat\nrda,1\nrda,2\n",
       "r.csv, line 3, column 1 (kind): the rda row again (first on line 2)"},
      {"fat,kind\nx,manual\n", "r.csv, line 2, column 1 (fat): \"x\" is not a number"},
      {"kind,date\n", "r.csv, line 1, column 2 (date): unknown column"},
  };
  for (const auto& c : cases) {
    const std::string problems = problemsOf([&] { readRequirementCsv(c.text, "r.csv"); });
    EXPECT_NE(problems.find(c.expected), std::string::npos) << "input:\n"
                                                            << c.text << "\ngot:\n"
                                                            << problems;
  }
}

}  // namespace
