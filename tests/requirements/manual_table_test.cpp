// Item 3: the manual requirements changed item by item in the table of
// input fields and written on confirmation; a person without them gets the
// RDA values offered, never a table of zeros.
#include <gtest/gtest.h>

#include <optional>

#include "tests/requirements/req_harness.hpp"

namespace req_test {
namespace {

constexpr int kQuestionRow = 21;
constexpr int kFirstItemRow = 6;
constexpr int kFieldColumn = 50;

// John's requirements: manual 100 + k, RDA 200 + k, and a field that no
// report reads.
DataFile withRequirements(bool manual = true) {
  DataFile data;
  for (int k = 1; k <= 24; ++k) {
    if (manual) {
      data.field(367, k, 100 + k);
    }
    data.field(371, k, 200 + k);
  }
  data.field(367, 30, 7);
  return data;
}

std::vector<int> manualValues() {
  std::vector<int> values;
  for (int k = 1; k <= 24; ++k) {
    values.push_back(100 + k);
  }
  return values;
}

// A row of the table: the label, the RDA value in the number form at
// column 40, the manual value at column 50 (none while its field is typed).
std::string tableRow(std::string label, int rda, std::optional<int> manual = {}) {
  label.resize(39, ' ');
  label += " " + std::to_string(rda);
  if (manual) {
    label.resize(49, ' ');
    label += " " + std::to_string(*manual);
  }
  return label;
}

bool fieldIsActive(const RequirementsRun& run, int row) {
  return run.coloured(row, kFieldColumn, 7, {4, 6});
}

TEST(ManualTable, ShowsTheRdaBesideTheManualValuesOnTwoPages) {
  RequirementsRun run;
  run.install({}, withRequirements());
  run.keys().type("3");
  run.run();
  EXPECT_EQ(run.row(3), "Manual requirements of John Smith" + std::string(34, ' ') + "Page 1 of 2")
      << run.dump();
  EXPECT_EQ(run.row(5), "ITEM" + std::string(35, ' ') + "RDA       Manual");
  // The first field waits, blank; the others show their values.
  EXPECT_EQ(run.row(kFirstItemRow), tableRow("Estimated Calorie needs", 201));
  EXPECT_TRUE(fieldIsActive(run, kFirstItemRow));
  EXPECT_EQ(run.row(kFirstItemRow + 1), tableRow("RMR Calories", 202, 102));
  EXPECT_EQ(run.row(17), tableRow("Calcium ----------------(Mg", 212, 112));
  EXPECT_EQ(run.row(20), "Enter keeps 101 or type another value");
  EXPECT_TRUE(run.coloured(20, 1, 37, {7, 0})) << "not in the colours of the hint lines";

  RequirementsRun second;
  second.install({}, withRequirements());
  second.keys().type("3").press(NamedKey::PgDn);
  second.run();
  EXPECT_TRUE(second.shows("Page 2 of 2"));
  EXPECT_EQ(second.row(kFirstItemRow), tableRow("Phosphorous ------------(Mg", 213));
  EXPECT_EQ(second.row(17), tableRow("VIT. D **---------------(IU", 224, 124));
}

TEST(ManualTable, ValuesChangedItemByItemAreWrittenOnConfirmation) {
  RequirementsRun run;
  run.install({}, withRequirements());
  // Item 1 typed; item 2 kept with Enter; item 3 from the RDA with F7; on
  // page 2 item 15 typed with a decimal, rounded; F10, then Y.
  run.keys().type("32500\r\r").press(NamedKey::F7).press(NamedKey::PgDn).type("3000.5");
  run.keys().press(NamedKey::F10).type("Y");
  run.run();
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(kStatusRow), "Manual requirements written into JOHN.PRS");
  std::vector<int> expected = manualValues();
  expected[0] = 2500;
  expected[2] = 203;
  expected[14] = 3000;
  const std::string file = run.johnsFile();
  EXPECT_EQ(itemsAt(file, 367), expected);
  EXPECT_EQ(fieldAt(file, 367, 30), 7);
  EXPECT_EQ(fieldAt(file, 371, 1), 201) << "the RDA record stays";
}

TEST(ManualTable, AValueARecordCannotHoldIsRefusedWhereItIsTyped) {
  RequirementsRun run;
  run.install({}, withRequirements());
  run.keys().type("3").press(NamedKey::Down).type("40000\r");
  run.run();
  EXPECT_EQ(run.row(kStatusRow),
            "Give a number from 0 to 32767, the most a requirement record holds");
  EXPECT_TRUE(fieldIsActive(run, kFirstItemRow + 1));
  EXPECT_EQ(run.row(20), "Enter keeps 102 or type another value");
}

TEST(ManualTable, UpFromTheFirstItemReachesTheLastOnPage2) {
  RequirementsRun run;
  run.install({}, withRequirements());
  run.keys().type("3").press(NamedKey::Up).type("99\r");
  run.run();
  EXPECT_TRUE(run.shows("Page 1 of 2")) << "Enter on item 24 wraps to item 1";
  EXPECT_TRUE(fieldIsActive(run, kFirstItemRow));
  RequirementsRun check;
  check.install({}, withRequirements());
  check.keys().type("3").press(NamedKey::Up).type("99\r").press(NamedKey::F10).type("Y");
  check.run();
  EXPECT_EQ(fieldAt(check.johnsFile(), 367, 24), 99);
}

TEST(ManualTable, NothingIsWrittenWhenThePersonLeavesOrDeclines) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
  };
  const std::vector<Case> cases{
      {"Escape", {"35\r", NamedKey::Escape}},
      {"N at the question, then Escape", {"35\r", NamedKey::F10, "N", NamedKey::Escape}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RequirementsRun run;
    run.install({}, withRequirements());
    const std::string before = run.johnsFile();
    script(run.keys(), c.keys);
    run.run();
    EXPECT_TRUE(run.showsMenu()) << run.dump();
    EXPECT_EQ(run.johnsFile(), before);
  }
}

TEST(ManualTable, NAtTheQuestionGoesBackToTheTableWithTheValuesTyped) {
  RequirementsRun run;
  run.install({}, withRequirements());
  run.keys().type("35\r").press(NamedKey::F10);
  run.run();
  EXPECT_EQ(run.row(kQuestionRow), "Write these as your Manual requirements? <Y/N>");
  RequirementsRun again;
  again.install({}, withRequirements());
  again.keys().type("35\r").press(NamedKey::F10).type("N").press(NamedKey::F10).type("Y");
  again.run();
  EXPECT_EQ(fieldAt(again.johnsFile(), 367, 1), 5);
}

TEST(ManualTable, WithoutManualRequirementsTheRdaValuesAreOffered) {
  RequirementsRun run;
  run.install({}, withRequirements(false));
  run.keys().type("3");
  run.run();
  EXPECT_EQ(run.row(4), "Your Manual requirements are not set yet: the RDA values are offered");
  EXPECT_EQ(run.row(kFirstItemRow + 1), tableRow("RMR Calories", 202, 202));
  RequirementsRun written;
  written.install({}, withRequirements(false));
  written.keys().type("3").press(NamedKey::F10).type("Y");
  written.run();
  EXPECT_EQ(itemsAt(written.johnsFile(), 367), itemsAt(written.johnsFile(), 371));
}

TEST(ManualTable, WithoutAnyRequirementsNoTableOfZerosIsOffered) {
  RequirementsRun run;
  run.install();
  const std::string before = run.johnsFile();
  run.keys().type("3");
  run.run();
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(kStatusRow),
            "No requirements yet: item 2 computes them and offers them as Manual ones");
  EXPECT_EQ(run.johnsFile(), before);
}

}  // namespace
}  // namespace req_test
