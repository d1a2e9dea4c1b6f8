// The table of input fields: the keys that move between the fields, end and
// leave the table, a value refused where it is typed and asked again, and
// the rows of a value that ran past its row cleaned up.
#include "common/field_table.hpp"

#include <vector>

#include "module_fixture.hpp"
#include "tests/support/key_script.hpp"

namespace common::module_test {
namespace {

using platform::NamedKey;
using platform::headless::Outcome;

constexpr int kBrown = 6;

struct TableRun : ModuleRun {
  TableRun() {
    module.readKeyboardState();
    module.chooseArrowPadMode();
    module.setUpKeys();
  }
  // Two text fields and a number field; the second refuses "BAD".
  std::vector<TableField> fields{
      {.label = "First", .row = 3, .valueColumn = 10, .width = 8, .value = "one"},
      {.label = "Second",
       .row = 5,
       .valueColumn = 10,
       .width = 8,
       .upperCase = true,
       .mayBeBlank = true,
       .value = "TWO"},
      {.label = "Number", .row = 7, .valueColumn = 10, .width = 6, .number = true, .value = "3"},
  };
  FieldCheck check = [](std::size_t index, std::string& typed) -> std::optional<std::string> {
    if (index == 1 && typed == "BAD") return "Not that one";
    return std::nullopt;
  };
  std::optional<TableEnd> end;
  Outcome edit(const std::vector<test_support::Key>& keys) {
    test_support::script(backend, keys);
    return run([&] { end = editFieldTable(module, fields, check); });
  }
};

TEST(FieldTable, TakesWhatIsTypedAndKeepsWhatIsNot) {
  TableRun run;
  run.edit({"uno\r", "\r", "42.5\r"});
  ASSERT_EQ(run.end, TableEnd::Accepted);
  EXPECT_EQ(run.fields[0].value, "uno");
  EXPECT_EQ(run.fields[1].value, "TWO");
  EXPECT_EQ(run.fields[2].value, "42.5");
  EXPECT_EQ(run.row(3), "First    uno");
  EXPECT_EQ(run.row(22), "");  // the help rows are cleared
}

TEST(FieldTable, UpAndDownMoveF10EndsEscapeLeaves) {
  TableRun run;
  // Down, Down to the number; Up back to the second, typed and taken by F10.
  run.edit({NamedKey::Down, NamedKey::Down, NamedKey::Up, "two", NamedKey::F10});
  ASSERT_EQ(run.end, TableEnd::Accepted);
  EXPECT_EQ(run.fields[1].value, "TWO");
  EXPECT_EQ(run.fields[0].value, "one");

  TableRun left;
  left.edit({"changed", NamedKey::Escape});
  EXPECT_EQ(left.end, TableEnd::Left);
  EXPECT_EQ(left.fields[0].value, "one");
}

// "1,5" would be taken for 15: a number field says how decimals are
// written as soon as the comma is typed, and goes on in its own colours; a
// text field takes the comma as it is.
TEST(FieldTable, ACommaInANumberFieldIsAnsweredOnRow24) {
  TableRun run;
  EXPECT_EQ(run.edit({"\r", "\r", "1,5"}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(24), "Decimals are written with a point: 1.5, not 1,5");
  EXPECT_EQ(run.row(7), "Number   15");
  EXPECT_EQ(run.cell(7, 11).background, kBrown);

  TableRun text;
  text.edit({"a,b\r", "\r", "\r"});
  ASSERT_EQ(text.end, TableEnd::Accepted);
  EXPECT_EQ(text.fields[0].value, "a,b");
  EXPECT_EQ(text.row(24), "");
  EXPECT_EQ(text.module.fieldCommaHint.row, 0) << "the table's setting ends with it";
}

TEST(FieldTable, ARefusedValueIsNamedAndTheFieldAskedAgain) {
  TableRun run;
  EXPECT_EQ(run.edit({"\r", "bad\r"}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(24), "Not that one");
  EXPECT_EQ(run.cell(5, 10).background, kBrown);  // the second field, active again
  EXPECT_EQ(run.row(22), "Now: TWO   Enter keeps it, a blank and Enter empties it");
  EXPECT_FALSE(run.end);
}

TEST(FieldTable, TheMessageRowStaysInTheNormalColours) {
  // A value taken clears row 24, a refused one is named there: both in
  // white on black, not in the colours of the field typed into.
  TableRun taken;
  taken.edit({"uno\r"});
  TableRun refused;
  refused.edit({"\r", "bad\r"});
  for (const int column : {1, 40, 79}) {
    EXPECT_EQ(taken.cell(24, column).background, 0) << column;
    EXPECT_EQ(refused.cell(24, column).background, 0) << column;
  }
  EXPECT_EQ(refused.cell(24, 1).foreground, 7);
}

TEST(FieldTable, BlanksEmptyOnlyAFieldThatMayBeBlank) {
  TableRun run;
  run.edit({"  \r"});
  EXPECT_EQ(run.row(24), "This field needs a value");
  TableRun blank;
  blank.edit({"\r", " \r", "\r"});
  ASSERT_EQ(blank.end, TableEnd::Accepted);
  EXPECT_EQ(blank.fields[1].value, "");
}

TEST(FieldTable, ANumberOutOfFormIsRefused) {
  TableRun run;
  run.edit({"\r", "\r", "1.234\r"});
  EXPECT_EQ(run.row(24), "Not a number: at most two decimals, and a minus sign only in front");
  EXPECT_FALSE(run.end);
}

TEST(FieldTable, AValueRunningPastItsRowLeavesNothingBehind) {
  TableRun run;
  run.edit({(std::string(75, 'x') + "\r").c_str(), NamedKey::Escape});
  EXPECT_EQ(run.fields[0].value, std::string(75, 'x'));
  EXPECT_EQ(run.row(4), "");  // the rest of the echo, on the row below, is gone
  EXPECT_EQ(run.row(5), "Second   TWO");
}

}  // namespace
}  // namespace common::module_test
