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
constexpr int kFieldColumn = 34;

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

// One side of a row of the table: the label as the reports show it, the
// RDA value right-aligned after it, the manual value in the field at column
// 34 (none while the field is typed into).
std::string side(std::string label, int rda, std::optional<int> manual) {
  label.resize(27, ' ');
  std::string rdaText = std::to_string(rda);
  label += std::string(5 - rdaText.size(), ' ') + rdaText;
  if (manual) label += " " + std::to_string(*manual);
  return label;
}

// A row of the table: items n (left) and n + 12 (right, from column 41).
std::string tableRow(const std::string& left, const std::string& right) {
  std::string row = left;
  row.resize(40, ' ');
  return row + right;
}

bool fieldIsActive(const RequirementsRun& run, int row, int column = kFieldColumn) {
  return run.coloured(row, column, 6, {4, 6});
}

TEST(ManualTable, ShowsTheRdaBesideTheManualValuesInTwoColumns) {
  RequirementsRun run;
  run.install({}, withRequirements());
  run.keys().type("3");
  run.run();
  EXPECT_EQ(run.row(3), "Manual requirements of John Smith") << run.dump();
  const std::string heads = "ITEM" + std::string(25, ' ') + "RDA Manual";
  EXPECT_EQ(run.row(5), tableRow(heads, heads));
  // The first field waits, blank; the others show their values.
  EXPECT_EQ(run.row(kFirstItemRow), tableRow(side("Estimated Calorie needs", 201, {}),
                                             side("Phosphorous ------------(Mg", 213, 113)));
  EXPECT_TRUE(fieldIsActive(run, kFirstItemRow));
  EXPECT_EQ(run.row(kFirstItemRow + 11), tableRow(side("Calcium ----------------(Mg", 212, 112),
                                                  side("VIT. D **---------------(IU", 224, 124)));
  EXPECT_EQ(run.row(18), "Weights in pounds, cholesterol in milligrams, VIT. A and D in IU");
  EXPECT_EQ(run.row(22), "Now: 101   Enter keeps it");
}

TEST(ManualTable, ValuesChangedItemByItemAreWrittenOnConfirmation) {
  RequirementsRun run;
  run.install({}, withRequirements());
  // Item 1 typed; item 2 kept with Enter; down to item 15, typed with a
  // decimal (rounded, halves to even); F10, then Y.
  run.keys().type("32500\r\r").press(NamedKey::Down, 12).type("3000.5");
  run.keys().press(NamedKey::F10).type("Y");
  run.run();
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(kStatusRow), "Manual requirements written into JOHN.PRS");
  std::vector<int> expected = manualValues();
  expected[0] = 2500;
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
  EXPECT_EQ(run.row(22), "Now: 102   Enter keeps it");
}

TEST(ManualTable, DownFromTheLastItemGoesRoundToTheFirst) {
  RequirementsRun run;
  run.install({}, withRequirements());
  run.keys().type("3").press(NamedKey::Down, 23).type("99").press(NamedKey::Down);
  run.run();
  EXPECT_TRUE(fieldIsActive(run, kFirstItemRow)) << run.dump();
  RequirementsRun check;
  check.install({}, withRequirements());
  check.keys().type("3").press(NamedKey::Down, 23).type("99").press(NamedKey::F10).type("Y");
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
  EXPECT_EQ(run.row(kFirstItemRow + 1), tableRow(side("RMR Calories", 202, 202),
                                                 side("Iron -------------------(Mg", 214, 214)));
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
