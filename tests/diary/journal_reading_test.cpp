// The journal as the diary keeps it, its bytes and where its days stand:
// a damage in a day that is never shown is still found before anything is
// written; another program's change that leaves the file's size as it was
// is still seen; and a change leaves every other day's records as they
// were.
#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

const journal::DayHeader kHeader{kRestingCalories, journal::RestingSource::Rda, kCalorieNeeds,
                                 1300};

// Day 10 with a weight and today with an activity.
journal::Journal twoDays(std::int64_t weightMilli) {
  return {kYear,
          {{10, kHeader, {journal::WeightEntry{weightMilli}}},
           {kToday, kHeader, {journal::ActivityEntry{"Walking, 3 mph", 3500, 30'000}}}}};
}

std::string textOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(JournalReading, ADamagedDayNeverShownIsNamedAndNothingIsWritten) {
  DiaryRun run;
  run.installStandard();
  std::string damaged = textOf(journal::encodeJournal(twoDays(180'000)));
  damaged[2 * journal::kRecordLength + 2] = 'Z';  // day 10's weight
  run.write("DIET/JOHN.JRN", damaged);
  const std::string data = run.fileBytes("DIET/JOHN.PRS");
  run.run();
  const std::string menuLines = run.row(17) + " " + run.row(18) + " " + run.row(19);
  EXPECT_NE(menuLines.find("JOHN.JRN is damaged (record 3"), std::string::npos) << menuLines;
  script(run.keys(), foodInServings("oat", "1"));
  run.run();
  EXPECT_EQ(run.fileBytes("DIET/JOHN.JRN"), damaged);
  EXPECT_EQ(run.fileBytes("DIET/JOHN.PRS"), data);
}

// Between two changes of this program the other changes day 10's weight:
// the file keeps its size, and the second change keeps the other's weight.
TEST(JournalReading, AnotherProgramsChangeOfTheSameSizeIsKept) {
  DiaryRun run;
  run.installStandard();
  run.writeJournal("JOHN", twoDays(180'000));
  script(run.keys(), foodInServings("oat", "1"));
  run.run();
  journal::Journal theOthers = run.journalOf();
  std::get<journal::WeightEntry>(theOthers.days[0].entries[0]).weightMilli = 181'500;
  run.writeJournal("JOHN", theOthers);

  script(run.keys(), foodInServings("milk", "1"));
  run.run();
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.size(), 2u);
  EXPECT_EQ(kept.days[0], theOthers.days[0]);
  ASSERT_EQ(kept.days[1].entries.size(), 3u);
  EXPECT_EQ(std::get<journal::FoodEntry>(kept.days[1].entries[1]).name, "Oatmeal, cooked");
  EXPECT_EQ(std::get<journal::FoodEntry>(kept.days[1].entries[2]).name, "Milk, whole");
}

// The change of today in a journal of days before and after it: the bytes
// written are the whole changed journal encoded, the other days' records
// among them as they were.
TEST(JournalReading, AChangeLeavesTheOtherDaysAsTheyWere) {
  DiaryRun run;
  run.installStandard();
  journal::Journal before = twoDays(180'000);
  before.days.push_back({200, kHeader, {journal::WeightEntry{179'000}}});
  run.writeJournal("JOHN", before);
  script(run.keys(), foodInServings("oat", "1"));
  run.run();
  journal::Journal after = before;
  after.days[1] = run.journalOf().days[1];
  ASSERT_EQ(after.days[1].entries.size(), 2u);
  EXPECT_EQ(run.fileBytes("DIET/JOHN.JRN"), textOf(journal::encodeJournal(after)));
}

}  // namespace
}  // namespace din_test
