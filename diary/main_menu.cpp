// The diary's menu: drawn anew on every pass with the day worked on after
// item 2 and what the day holds on the section's free rows, a choice read
// by hot key or by the highlight and Enter, and the item run.
#include <string>
#include <variant>

#include "common/section_menu.hpp"
#include "common/text_colours.hpp"
#include "diary/entry_refusals.hpp"
#include "diary/menu_texts.hpp"
#include "diary/message_lines.hpp"
#include "diary/nm2_din.hpp"
#include "diary/typed_number.hpp"

namespace diary {
namespace {

namespace colour = common::colour;
namespace journal = formats::journal;

constexpr int kDateColumn = 41;
constexpr int kCaloriesUsedField = 2;
constexpr int kCaloriesEatenField = 4;
constexpr std::size_t kDayLines = static_cast<std::size_t>(common::kSectionLastFreeRow) -
                                  static_cast<std::size_t>(common::kSectionFirstFreeRow) + 1;

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "entered totals, 3 foods, 1 activity, weight 181.5 LB": what the day
// holds, the kinds it has none of left out.
std::string entriesText(const journal::Day& day, formats::config::WeightUnit unit) {
  std::size_t foods = 0;
  std::size_t activities = 0;
  std::vector<std::string> parts;
  std::string weight;
  for (const journal::Entry& entry : day.entries) {
    if (std::holds_alternative<journal::FoodEntry>(entry)) ++foods;
    if (std::holds_alternative<journal::ActivityEntry>(entry)) ++activities;
    if (const auto* w = std::get_if<journal::WeightEntry>(&entry)) {
      weight = "weight " + decimalText(w->weightMilli, 3) + " " + weightUnitText(unit);
    }
    if (std::holds_alternative<journal::TotalsEntry>(entry)) parts.emplace_back("entered totals");
  }
  if (foods > 0) parts.push_back(counted(foods, "food", "foods"));
  if (activities > 0) parts.push_back(counted(activities, "activity", "activities"));
  if (!weight.empty()) parts.push_back(weight);
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

void Nm2Din::mainMenu() {
  for (;;) {
    drawMenu();
    const int choice = menu.readChoice();
    if (choice == item::kReturnToMainMenu) common::returnToCentralMenu(common);
    if (choice != 0) runMenuItem(choice);
  }
}

void Nm2Din::drawMenu() {
  menu.draw(common::PersonLine{personnel.personName1, personnel.personName2});
  // The cursor goes back where the menu left it once the day is shown.
  const int cursorRow = pc.cursorRow();
  const int cursorColumn = pc.cursorColumn();
  drawDayOnMenu();
  pc.locate(cursorRow, cursorColumn);
}

void Nm2Din::drawDayOnMenu() {
  pc.locate(common::sectionItemRow(item::kDate), kDateColumn);
  pc.print(day.dateText);
  if (!personIsWorked()) return;

  // What the day holds, or why it cannot be changed.
  const DayReading reading = readDay();
  std::vector<std::string> lines;
  if (!reading.problem.empty()) {
    pc.color(colour::kRed, colour::kBlack);
    lines = messageLines(reading.problem);
  } else if (reading.day.entries.empty()) {
    lines = {" Nothing is put in for this day yet."};
  } else {
    lines = {" The day: " + entriesText(reading.day, weightUnit),
             " " + std::to_string(reading.record.field[kCaloriesEatenField]) + " calories eaten, " +
                 std::to_string(reading.record.field[kCaloriesUsedField]) + " used"};
  }
  lines.resize(std::min(lines.size(), kDayLines));
  int row = common::kSectionFirstFreeRow;
  for (const std::string& line : lines) {
    pc.locate(row++, 1);
    pc.print(line);
  }
  pc.color(colour::kWhite, colour::kBlack);
}

void Nm2Din::runMenuItem(int choice) {
  pc.cls();
  common::trapOn(pc, common::KeyTrap::F10);
  if (choice != item::kDifferentPerson && !personIsWorked()) {
    menu.setStatus("Nobody is being worked: choose the person with item 1");
    return;
  }
  switch (choice) {
    case item::kDifferentPerson:
      selectPerson();
      break;
    case item::kDate:
      changeDate();
      break;
    case item::kFoods:
      addFoods();
      break;
    case item::kActivities:
      addActivities();
      break;
    case item::kWeight:
      putInWeight();
      break;
    case item::kLookAtDay:
      lookAtDay();
      break;
    default:
      break;
  }
}

}  // namespace diary
