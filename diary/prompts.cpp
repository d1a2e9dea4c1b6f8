// The screens and prompts that the diary's items share: the heading of an
// item screen, messages on rows 23-24, a number, a text and a key typed.
#include <utility>

#include "common/comma_hint.hpp"
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "diary/message_lines.hpp"
#include "diary/nm2_din.hpp"
#include "diary/typed_number.hpp"

namespace diary {
namespace {

namespace colour = common::colour;
namespace key = common::key;

constexpr int kTitleRow = 1;
constexpr int kDayRow = 2;
constexpr int kHeadingColumn = 20;
constexpr int kFirstMessageRow = 23;
constexpr int kStatusRow = 24;
// Enough for every amount ("99999.99") and a sign, and the number field
// ends when one more key is typed.
constexpr int kNumberLength = 9;
constexpr int kTextMode = 0;
constexpr int kNumberMode = 1;
constexpr int kEndWhenFull = 1;
constexpr int kTypeOn = 0;

void blankRow(platform::Pc& pc, int row) {
  pc.locate(row, 1);
  pc.print(std::string(kMessageWidth, ' '));
  pc.locate(row, 1);
}

}  // namespace

void Nm2Din::drawItemHeading(std::string_view title) {
  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();
  pc.locate(kTitleRow, kHeadingColumn);
  pc.color(colour::kWhite, colour::kBlue);
  pc.print(title);
  pc.color(colour::kWhite, colour::kBlack);
  pc.locate(kDayRow, kHeadingColumn);
  pc.print(personnel.personName1 + " " + personnel.personName2 + " -" + day.dateText);
}

void Nm2Din::showMessage(std::string_view text) {
  std::vector<std::string> lines = messageLines(text);
  if (lines.size() > 2) lines.resize(2);
  blankRow(pc, kFirstMessageRow);
  blankRow(pc, kStatusRow);
  int row = lines.size() == 2 ? kFirstMessageRow : kStatusRow;
  for (const std::string& line : lines) {
    pc.locate(row++, 1);
    pc.print(line);
  }
}

void Nm2Din::showMessageAndWait(std::string_view text) {
  showMessage(text);
  common.waitForKey();
}

std::optional<std::int64_t> Nm2Din::askNumber(
    int row, int column, const std::function<std::optional<std::string>(std::int64_t)>& refusal,
    std::string typedAhead) {
  const common::CommaHintOn commaHint(common, kStatusRow);
  for (;;) {
    pc.locate(row, column);
    pc.print(std::string(kNumberLength + 1, ' '));
    pc.locate(row, column);
    std::string typed = std::exchange(typedAhead, {});
    int numberError = 0;
    common.lastTrappedKey = common::TrappedKey::None;
    common.inputField(typed, kNumberLength, kTypeOn, kNumberMode, numberError, "", false);
    if (common.lastTrappedKey != common::TrappedKey::None) {
      // Arrows and function keys do nothing here; the number is typed anew.
      common.lastTrappedKey = common::TrappedKey::None;
      continue;
    }
    if (typed.empty() || key::isKey(typed, key::kEscape)) return std::nullopt;
    const auto milli = numberError == 0 ? milliOfTyped(typed) : std::nullopt;
    if (!milli) {
      showMessage("Refused: type a number, with at most two decimals");
      continue;
    }
    if (const auto refused = refusal(*milli)) {
      showMessage(*refused);
      continue;
    }
    return milli;
  }
}

std::optional<std::string> Nm2Din::askText(int row, int column, int maxLength) {
  for (;;) {
    pc.locate(row, column);
    pc.print(std::string(static_cast<std::size_t>(maxLength) + 1, ' '));
    pc.locate(row, column);
    std::string typed;
    int numberError = 0;
    common.lastTrappedKey = common::TrappedKey::None;
    common.inputField(typed, maxLength, kEndWhenFull, kTextMode, numberError, "", false);
    if (common.lastTrappedKey != common::TrappedKey::None) {
      common.lastTrappedKey = common::TrappedKey::None;
      continue;
    }
    if (key::isKey(typed, key::kEscape)) return std::nullopt;
    return typed;
  }
}

std::string Nm2Din::askKey(std::string_view answers) {
  for (;;) {
    std::string typed = pc.inkey();
    common.lastTrappedKey = common::TrappedKey::None;
    if (typed.empty()) continue;
    if (key::isKey(typed, key::kCtrlC)) pc.end();
    key::upperCaseFirst(typed);
    if (key::isKey(typed, key::kEnter) || key::isKey(typed, key::kEscape)) return typed;
    if (typed.size() == 1 && answers.find(typed.front()) != std::string_view::npos) return typed;
  }
}

}  // namespace diary
