// Menu item 6, the day: each entry with the calories it adds, page by page,
// the day's totals beside the requirements, and an entry chosen by its
// number to be changed or removed. The day is read anew after every change,
// so the screen shows what another program put in meanwhile too.
#include <algorithm>
#include <cmath>

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "diary/day_rows.hpp"
#include "diary/nm2_din.hpp"
#include "diary/typed_number.hpp"
#include "platform/number_form.hpp"

namespace diary {
namespace {

namespace colour = common::colour;
namespace key = common::key;

constexpr std::string_view kTitle = "The Day's Entries";
constexpr int kPageRow = 3;
constexpr int kHeadingRow = 4;
constexpr int kFirstEntryRow = 5;
constexpr std::size_t kRowsPerPage = 15;
constexpr int kTotalRow = 21;
constexpr int kPromptRow = 22;
constexpr int kNumberColumn = 1;
constexpr int kNameColumn = 5;
constexpr std::size_t kNameWidth = 37;
constexpr int kAmountColumn = 43;
constexpr std::size_t kAmountWidth = 16;
constexpr int kEatenEndColumn = 66;
constexpr int kUsedEndColumn = 74;
constexpr int kCaloriesUsedField = 2;
constexpr int kCaloriesEatenField = 4;
constexpr int kChoiceLength = 4;
constexpr std::string_view kChoicePrompt =
    " Number of an entry to change or remove, T the totals, Enter returns:";
// The choice is typed one blank after the prompt.
constexpr int kChoiceColumn = static_cast<int>(kChoicePrompt.size()) + 2;

std::string cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, width));
}

// `text` printed so that it ends in `endColumn`.
void printEndingAt(platform::Pc& pc, int row, int endColumn, std::string_view text) {
  pc.locate(row, endColumn - static_cast<int>(text.size()) + 1);
  pc.print(text);
}

void printRow(platform::Pc& pc, int row, const DayRow& dayRow) {
  if (dayRow.entry) {
    pc.locate(row, kNumberColumn);
    pc.print(platform::usingText("###", static_cast<double>(*dayRow.entry + 1)));
  }
  pc.locate(row, kNameColumn);
  pc.print(cut(dayRow.name, kNameWidth));
  pc.locate(row, kAmountColumn);
  pc.print(cut(dayRow.amount, kAmountWidth));
  if (dayRow.eatenMilli) {
    printEndingAt(pc, row, kEatenEndColumn, decimalText(*dayRow.eatenMilli, 0));
  }
  if (dayRow.usedMilli) printEndingAt(pc, row, kUsedEndColumn, decimalText(*dayRow.usedMilli, 0));
}

std::size_t pagesOf(std::size_t rows) {
  return std::max<std::size_t>(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
}

}  // namespace

std::size_t Nm2Din::drawDayEntries(const DayReading& reading, std::size_t first) {
  drawItemHeading(kTitle);
  const std::vector<DayRow> rows = dayRows(reading.day, reading.record, weightUnit);
  if (pagesOf(rows.size()) > 1) {
    pc.locate(kPageRow, 1);
    pc.print(" Page " + std::to_string(first / kRowsPerPage + 1) + " of " +
             std::to_string(pagesOf(rows.size())) + "  (PgUp, PgDn)");
  }
  pc.locate(kHeadingRow, 1);
  pc.color(colour::kGreen, colour::kBlack);
  pc.print(" No Entry");
  pc.locate(kHeadingRow, kAmountColumn);
  pc.print("Amount");
  printEndingAt(pc, kHeadingRow, kEatenEndColumn, "Eaten");
  printEndingAt(pc, kHeadingRow, kUsedEndColumn, "Used");
  pc.color(colour::kWhite, colour::kBlack);
  if (rows.empty()) {
    pc.locate(kFirstEntryRow, kNameColumn);
    pc.print("Nothing is put in for this day yet.");
  }
  std::size_t shown = 0;
  for (std::size_t n = first; n < rows.size() && shown < kRowsPerPage; ++n, ++shown) {
    printRow(pc, kFirstEntryRow + static_cast<int>(shown), rows[n]);
  }
  pc.locate(kTotalRow, kNameColumn);
  pc.print("The day's record");
  printEndingAt(pc, kTotalRow, kEatenEndColumn,
                std::to_string(reading.record.field[kCaloriesEatenField]));
  printEndingAt(pc, kTotalRow, kUsedEndColumn,
                std::to_string(reading.record.field[kCaloriesUsedField]));
  pc.locate(kPromptRow, 1);
  pc.print(kChoicePrompt);
  return shown;
}

void Nm2Din::lookAtDay() {
  std::size_t first = 0;
  std::string message;
  for (;;) {
    const DayReading reading = readDay();
    if (!reading.requirements) {
      showMessageAndWait(reading.problem);
      return;
    }
    const std::size_t rowCount = dayRows(reading.day, reading.record, weightUnit).size();
    if (first >= rowCount) first = rowCount == 0 ? 0 : (rowCount - 1) / kRowsPerPage * kRowsPerPage;
    drawDayEntries(reading, first);
    if (message.empty()) message = reading.problem;
    if (!message.empty()) showMessage(message);
    message.clear();

    // After the message on row 24: the cursor goes back behind the prompt.
    pc.locate(kPromptRow, kChoiceColumn);
    std::string typed;
    int numberError = 0;
    common.lastTrappedKey = common::TrappedKey::None;
    // A number, or T at once: the totals.
    common.inputField(typed, kChoiceLength, 0, 1, numberError, "T", true);
    if (common.lastTrappedKey == common::TrappedKey::PgDn) {
      if (first + kRowsPerPage < rowCount) first += kRowsPerPage;
    } else if (common.lastTrappedKey == common::TrappedKey::PgUp) {
      first = first >= kRowsPerPage ? first - kRowsPerPage : 0;
    }
    if (common.lastTrappedKey != common::TrappedKey::None) {
      common.lastTrappedKey = common::TrappedKey::None;
      continue;
    }
    if (typed.empty() || key::isKey(typed, key::kEscape)) return;
    if (typed == "T") {
      showDayTotals(reading);
      continue;
    }
    const double number = platform::leadingNumber(typed);
    const std::size_t entries = reading.day.entries.size();
    if (number >= 1 && number <= static_cast<double>(entries) && number == std::floor(number)) {
      const auto index = static_cast<std::size_t>(number) - 1;
      message = showEntry(reading, ShownEntry{index, reading.day.entries[index]});
    } else if (entries == 0) {
      message = "The day has no entries yet";
    } else {
      message = "Type the number of an entry, 1 to " + std::to_string(entries);
    }
  }
}

}  // namespace diary
