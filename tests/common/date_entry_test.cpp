// Date entry: the base of the day numbers, the conversion and the editor.
#include <gtest/gtest.h>

#include "common/calendar.hpp"
#include "module_fixture.hpp"

namespace common {
namespace {

using platform::KeyEvent;
using platform::NamedKey;
using platform::headless::Outcome;
using module_test::ModuleRun;
using module_test::ModuleSetup;

KeyEvent k(NamedKey key) {
  return platform::keyFor(key);
}
KeyEvent k(char c) {
  return platform::charKey(static_cast<std::uint8_t>(c));
}

struct Result {
  EnteredDate entered;
  Outcome outcome;
};

// The start-up of the analysis: tables, keyboard, and the day base.
void startUp(CommonModule& m) {
  m.loadCalendarTables();
  m.readKeyboardState();
  m.chooseArrowPadMode();
  m.setUpKeys();
  m.setDayBase();
}

// Runs the editor from `start` (in a run whose base year is that of the
// wall clock) with `keys` and Enter after them.
Result edit(ModuleRun& r, const CalendarDate& start, const std::vector<KeyEvent>& keys,
            bool enter = true) {
  for (const KeyEvent& key : keys) r.backend.press(key);
  if (enter) r.backend.press(NamedKey::Enter);
  Result result;
  result.outcome = r.run([&] {
    startUp(r.module);
    const auto dayNumber = static_cast<int>(dayCount(start) - static_cast<long>(r.module.dayBase));
    result.entered = r.module.editDate(dayNumber, "Date to Display");
  });
  return result;
}

TEST(DayBase, IsFixedFromTheSystemDate) {
  ModuleRun r;
  EnteredDate today;
  r.run([&] {
    r.module.loadCalendarTables();
    r.pc.print("menu");
    today = r.module.setDayBase();
  });
  EXPECT_EQ(today.dayNumber, 74);
  EXPECT_EQ(today.dateText, " 15 MAR 1990");
  EXPECT_EQ(today.date, (CalendarDate{3, 15, 1990}));
  EXPECT_EQ(r.module.dayBaseSet, 1);
  EXPECT_EQ(r.module.dayBase, static_cast<double>(dayCount(1, 1, 1990) - 1));
  EXPECT_EQ(r.module.firstSunday, 7);
  EXPECT_EQ(r.row(1), "menu") << "no screen output";
}

TEST(DayBase, StaysWhenSetAgain) {
  ModuleRun r;
  EnteredDate again;
  r.run([&] {
    r.module.loadCalendarTables();
    r.module.setDayBase();
    r.module.firstSunday = 3;  // as an edit of another year leaves it
    again = r.module.setDayBase();
  });
  EXPECT_EQ(again.dayNumber, 74);
  EXPECT_EQ(r.module.dayBase, static_cast<double>(dayCount(1, 1, 1990) - 1));
  EXPECT_EQ(r.module.firstSunday, 3);
}

TEST(DayBase, IsFixedBeforeTheFirstEditWhenNothingElseHasFixedIt) {
  ModuleRun r;
  r.backend.press(NamedKey::Enter);
  EnteredDate entered;
  r.run([&] {
    r.module.loadCalendarTables();
    entered = r.module.editDate(74, "Date to Display");
  });
  EXPECT_EQ(r.module.dayBaseSet, 1);
  EXPECT_EQ(entered.dateText, " 15 MAR 1990");
  EXPECT_EQ(r.row(7), "15  MAR  1990 Which is a THURSDAY");
}

TEST(DateTextOfDay, IsTheDateTextOfADayOfTheBaseYear) {
  struct Case {
    int convertDay;
    const char* dateText;
  };
  const Case cases[] = {
      {1, " 1 JAN 1990"},   {74, " 15 MAR 1990"}, {365, " 31 DEC 1990"},
      {366, " 1 JAN 1991"}, {0, " 31 DEC 1989"},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    std::string text;
    r.run([&] {
      startUp(r.module);
      r.pc.print("menu");
      text = r.module.dateTextOfDay(c.convertDay);
    });
    EXPECT_EQ(text, c.dateText);
    EXPECT_EQ(r.module.firstSunday, 7) << "nothing else changes";
    EXPECT_EQ(r.row(1), "menu");
  }
}

TEST(DateEditor, StepsAndWraps) {
  struct Case {
    const char* what;
    CalendarDate start;
    std::vector<KeyEvent> keys;
    CalendarDate accepted;
  };
  const Case cases[] = {
      {"Enter at once", {3, 15, 1990}, {}, {3, 15, 1990}},
      {"day up", {3, 15, 1990}, {k(NamedKey::Up)}, {3, 16, 1990}},
      {"day down", {3, 15, 1990}, {k(NamedKey::Down)}, {3, 14, 1990}},
      {"31 DEC up", {12, 31, 1990}, {k(NamedKey::Up)}, {1, 1, 1990}},
      {"1 JAN down", {1, 1, 1990}, {k(NamedKey::Down)}, {12, 31, 1990}},
      {"1 MAR 1992 down", {3, 1, 1992}, {k(NamedKey::Down)}, {2, 29, 1992}},
      {"1 MAR 1991 down", {3, 1, 1991}, {k(NamedKey::Down)}, {2, 28, 1991}},
      {"28 FEB 1992 up", {2, 28, 1992}, {k(NamedKey::Up)}, {2, 29, 1992}},
      {"31 JAN month up", {1, 31, 1990}, {k(NamedKey::Right), k(NamedKey::Up)}, {3, 1, 1990}},
      {"month down", {3, 15, 1990}, {k(NamedKey::Right), k(NamedKey::Down)}, {2, 15, 1990}},
      {"29 FEB 1992 year up",
       {2, 29, 1992},
       {k(NamedKey::Right), k(NamedKey::Right), k(NamedKey::Up)},
       {3, 1, 1993}},
      {"2075 up wraps", {6, 15, 2075}, {k(NamedKey::Left), k(NamedKey::Up)}, {6, 15, 1987}},
      {"1987 down stays", {6, 15, 1987}, {k(NamedKey::Left), k(NamedKey::Down)}, {6, 15, 1987}},
      {"year down", {6, 15, 1990}, {k(NamedKey::Left), k(NamedKey::Down)}, {6, 15, 1989}},
      {"right three times is the day again",
       {1, 10, 1990},
       {k(NamedKey::Right), k(NamedKey::Right), k(NamedKey::Right), k(NamedKey::Up)},
       {1, 11, 1990}},
      {"left twice is the month",
       {1, 10, 1990},
       {k(NamedKey::Left), k(NamedKey::Left), k(NamedKey::Up)},
       {2, 10, 1990}},
      {"tab moves right", {1, 10, 1990}, {k(NamedKey::Tab), k(NamedKey::Up)}, {2, 10, 1990}},
      // A month stepped past either end wraps within the year and keeps the day.
      {"DEC month up", {12, 15, 1990}, {k(NamedKey::Right), k(NamedKey::Up)}, {1, 15, 1990}},
      {"JAN month down", {1, 31, 1990}, {k(NamedKey::Right), k(NamedKey::Down)}, {12, 31, 1990}},
      {"other keys change nothing",
       {3, 15, 1990},
       {k('x'), k(' '), k(NamedKey::PgUp), k(NamedKey::F7), k(NamedKey::F10), k(NamedKey::Home)},
       {3, 15, 1990}},
      {"many days up", {12, 30, 1990}, std::vector<KeyEvent>(3, k(NamedKey::Up)), {1, 2, 1990}},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    const Result result = edit(r, c.start, c.keys);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(result.outcome.kind, Outcome::Kind::Ended);
    EXPECT_EQ(r.backend.keysLeft(), 0u);
    EXPECT_EQ(result.entered.date, c.accepted);
    EXPECT_EQ(result.entered.dateText, dateText(c.accepted));
    EXPECT_EQ(result.entered.dayNumber, dayOfYear(c.accepted));
    EXPECT_EQ(r.module.firstSunday, firstSundayOf(c.accepted.year));
    EXPECT_EQ(r.module.monthLength[2], c.accepted.year % 4 == 0 ? 29 : 28);
  }
}

TEST(DateEditor, EscapeAcceptsLikeEnter) {
  ModuleRun r;
  const Result result = edit(r, {3, 15, 1990}, {k(NamedKey::Up), k(NamedKey::Escape)}, false);
  EXPECT_EQ(result.entered.dateText, " 16 MAR 1990");
  EXPECT_EQ(result.entered.dayNumber, 75);
}

TEST(DateEditor, ADateOfTheNextYearGetsItsOwnDayNumber) {
  ModuleRun r;
  const Result result = edit(r, {1, 5, 1991}, {});
  EXPECT_EQ(result.entered.dayNumber, 5) << "not 370";
  EXPECT_EQ(result.entered.dateText, " 5 JAN 1991");
  EXPECT_EQ(r.module.firstSunday, 6);
}

TEST(DateEditor, CtrlCEndsWithoutAccepting) {
  ModuleRun r;
  const Result result = edit(r, {3, 15, 1990}, {k(NamedKey::Up), k(NamedKey::CtrlC)}, false);
  EXPECT_EQ(result.outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(result.entered.dateText, "");
}

TEST(DateEditor, Screen) {
  ModuleRun r;
  r.backend.press(NamedKey::Enter);
  r.run([&] {
    startUp(r.module);
    r.module.editDate(1, "Date to start the analysis");
  });
  EXPECT_EQ(r.row(1), std::string(19, ' ') + "Date to start the analysis");
  EXPECT_EQ(r.cell(1, 20).background, 1);
  EXPECT_EQ(r.cell(1, 45).background, 1);
  EXPECT_EQ(r.cell(1, 46).background, 0) << "the 60 blanks are in 7 on 0";
  EXPECT_EQ(r.row(3), "  Increment the date with the cursor/arrow keys.");
  EXPECT_EQ(r.row(4), "         <-  -> changes to day, month, year");
  EXPECT_EQ(r.row(5), "     Press <CR> to indicate the date is correct");
  EXPECT_EQ(r.row(7), " 1  JAN  1990 Which is a MONDAY");
  EXPECT_EQ(r.row(9), std::string(14, ' ') + "Which is Julian  1");
  // The active field (the day) in 4 on 6, the others in 7 on 0.
  EXPECT_EQ(r.cell(7, 2).foreground, 4);
  EXPECT_EQ(r.cell(7, 2).background, 6);
  EXPECT_EQ(r.cell(7, 5).background, 0);
  EXPECT_EQ(r.cell(7, 12).background, 0);
  EXPECT_EQ(r.pc.cursorRow(), 7);
  EXPECT_EQ(r.pc.cursorColumn(), 1);
  // The editor's own hint lines: the headless keyboard is enhanced, NUM
  // Lock taken as on.
  EXPECT_EQ(r.row(20), "Use dedicated arrow pad   CAPS Lock off");
  EXPECT_EQ(r.row(21), std::string(26, ' ') + "NUM Lock on");
  EXPECT_EQ(r.cell(21, 27).foreground, 11);
  EXPECT_FALSE(r.cell(21, 27).blink);
}

TEST(DateEditor, HintsAskForTheLockKeys) {
  ModuleSetup setup;
  setup.options.numLock = false;
  setup.options.capsLock = true;
  ModuleRun r(setup);
  edit(r, {3, 15, 1990}, {});
  EXPECT_EQ(r.row(21), std::string(26, ' ') + "Please put NUM Lock on");
  EXPECT_TRUE(r.cell(21, 27).blink);
  EXPECT_EQ(r.row(20).substr(26), "Please put CAPS Lock off");
  EXPECT_TRUE(r.cell(20, 40).blink);
}

TEST(DateEditor, FieldsFollowTheCursor) {
  ModuleRun r;
  edit(r, {3, 15, 1990}, {k(NamedKey::Left)}, false);  // ends out of keys on the year
  EXPECT_EQ(r.cell(7, 12).background, 6) << "the year is active";
  EXPECT_EQ(r.cell(7, 2).background, 0);
  EXPECT_EQ(r.pc.cursorColumn(), 9);
}

TEST(DateEditor, WeekdayLineLeavesNoLettersBehind) {
  ModuleRun r;
  // 3 JAN 1990 is a Wednesday, 1 JAN a Monday.
  edit(r, {1, 3, 1990}, {k(NamedKey::Down), k(NamedKey::Down)}, false);
  EXPECT_EQ(r.row(7), " 1  JAN  1990 Which is a MONDAY");
}

TEST(DateEditor, DayNumberLineLeavesNoDigitsBehind) {
  ModuleRun r;
  edit(r, {12, 31, 1990}, {k(NamedKey::Up)}, false);
  EXPECT_EQ(r.row(9), std::string(14, ' ') + "Which is Julian  1");
}

TEST(DateEditor, SystemDateBeforeTheEditorsYears) {
  ModuleSetup setup;
  setup.options.wallClockStart = {1980, 1, 1, 8, 0, 0};
  ModuleRun r(setup);
  edit(r, {1, 1, 1980}, {}, false);
  // Shown as it is, with its true weekday.
  EXPECT_EQ(r.row(7), " 1  JAN  1980 Which is a TUESDAY");

  ModuleRun stepped(setup);
  const Result up = edit(stepped, {1, 1, 1980}, {k(NamedKey::Up)});
  EXPECT_EQ(up.entered.dateText, " 2 JAN 1987") << "the first step limits the year";
  EXPECT_EQ(up.entered.dayNumber, 2);
}

TEST(DateEditor, TwentyNinthOfFebruaryOutsideTheYearsMovesOn) {
  ModuleSetup setup;
  setup.options.wallClockStart = {1984, 2, 29, 8, 0, 0};
  ModuleRun r(setup);
  const Result result = edit(r, {2, 29, 1984}, {k(NamedKey::Right)});
  EXPECT_EQ(result.entered.dateText, " 1 MAR 1987");
  EXPECT_EQ(result.entered.date, (CalendarDate{3, 1, 1987}));
}

}  // namespace
}  // namespace common
