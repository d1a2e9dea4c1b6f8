// dateEntry: the base of the day numbers, the conversion of a day number
// into its date text, and the full-screen date editor.
#include <cmath>
#include <string>

#include "common/calendar.hpp"
#include "common/common_module.hpp"
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"

namespace common {
namespace {

constexpr std::string_view kConvertTitle = "CONVERT";

// The editor's fields are numbered as their dateParts slots (kMonthPart,
// kDayPart, kYearPart).

constexpr int kFirstYear = 1987;
constexpr int kLastYear = 2075;
constexpr int kLeapYearCycle = 4;
constexpr int kFebruary = 2;
constexpr int kDecember = 12;

// Screen layout of the editor.
constexpr int kTitleColumn = 20;
constexpr std::size_t kTitleBlanks = 60;
constexpr int kFieldRow = 7;
constexpr int kDayColumn = 1;
constexpr int kMonthColumn = 4;
constexpr int kYearColumn = 9;
constexpr int kInfoColumn = 15;
constexpr int kDayNumberRow = 9;
constexpr int kPadHintRow = 20;
constexpr int kNumLockHintRow = 21;
constexpr int kCapsLockHintRow = 20;
constexpr int kLockHintColumn = 27;
constexpr int kLastColumn = 79;

using colour::ColourPair;
constexpr ColourPair kNormal{colour::kWhite, colour::kBlack};
constexpr ColourPair kTitle{colour::kWhite, colour::kBlue};
constexpr ColourPair kActiveField{colour::kRed, colour::kBrown};
constexpr ColourPair kReminder{colour::kLightCyan, colour::kBlack};
constexpr ColourPair kRequest{colour::kLightCyan + colour::kBlink, colour::kBlack};

// DATE$ is "mm-dd-yyyy".
CalendarDate parseSystemDate(std::string_view date) {
  auto part = [&](std::size_t from, std::size_t width) {
    return from < date.size() ? static_cast<int>(platform::leadingNumber(date.substr(from, width)))
                              : 0;
  };
  const std::size_t yearFrom = date.size() >= 4 ? date.size() - 4 : 0;
  return {part(0, 2), part(3, 2), part(yearFrom, 4)};
}

CalendarDate toDate(const std::array<int, 4>& parts) {
  return {parts[kMonthPart], parts[kDayPart], parts[kYearPart]};
}

void setParts(std::array<int, 4>& parts, const CalendarDate& date) {
  parts[kMonthPart] = date.month;
  parts[kDayPart] = date.day;
  parts[kYearPart] = date.year;
}

// The full-screen editor of one call.
class DateEditor {
 public:
  DateEditor(CommonModule& m, std::array<int, 4>& parts) : m_(m), pc_(m.pc), parts_(parts) {}

  // Edits until Enter or Escape; returns the day count of the accepted date.
  long run(long startCount, const std::string& title) {
    setParts(parts_, dateOfDayCount(startCount));
    drawScreen(title);
    for (;;) {
      m_.horizontalStep = 0;
      m_.verticalStep = 0;
      m_.lastTrappedKey = TrappedKey::None;
      const long count = drawFields();
      int vertical = 0;
      int horizontal = 0;
      const std::string typed = readKey();
      if (m_.lastTrappedKey != TrappedKey::None) {
        vertical = m_.verticalStep;
        horizontal = m_.horizontalStep;
      } else if (key::isKey(typed, key::kCtrlC)) {
        pc_.end();
      } else if (key::isKey(typed, key::kEnter) || key::isKey(typed, key::kEscape)) {
        // February's length is left for the year accepted, also when no
        // step was made.
        setFebruary(parts_[kYearPart]);
        return count;
      } else if (key::isKey(typed, key::kTab)) {
        horizontal = +1;
      }
      applySteps(vertical, horizontal);
    }
  }

 private:
  void color(ColourPair colours) { colour::setColours(pc_, colours); }

  void drawScreen(const std::string& title) {
    pc_.cls();
    color(kNormal);
    pc_.locate(1, kTitleColumn);
    pc_.printLine(std::string(kTitleBlanks, ' '));
    pc_.locate(1, kTitleColumn);
    color(kTitle);
    pc_.print(title);
    pc_.locate(3, 3);
    pc_.print("Increment the date with the cursor/arrow keys.");
    pc_.locate(4, 10);
    pc_.print("<-  -> changes to day, month, year");
    pc_.locate(5, 6);
    pc_.print("Press <CR> to indicate the date is correct");

    // The editor's own hint lines: no F2 line and no request for NUM Lock off.
    const bool dedicatedPad = m_.arrowPadMode;
    pc_.locate(kPadHintRow, 1);
    pc_.print(dedicatedPad ? "Use dedicated arrow pad" : "Use arrows on Numeric Pad");
    pc_.locate(kNumLockHintRow, kLockHintColumn);
    if (dedicatedPad && !m_.numLockOn) {
      color(kRequest);
      pc_.print("Please put ");
    } else {
      color(kReminder);
    }
    if (dedicatedPad) pc_.printLine("NUM Lock on");
    pc_.locate(kCapsLockHintRow, kLockHintColumn);
    if (dedicatedPad && m_.capsLockOn) {
      color(kRequest);
      pc_.print("Please put ");
    } else {
      color(kReminder);
    }
    pc_.printLine("CAPS Lock off");
  }

  // Draws the three fields, the weekday and the day number; returns the
  // day count of the date shown.
  long drawFields() {
    auto fieldColor = [&](int field) { color(field == field_ ? kActiveField : kNormal); };
    pc_.locate(kFieldRow, kDayColumn);
    fieldColor(kDayPart);
    pc_.print(platform::usingText("##", parts_[kDayPart]));
    pc_.locate(kFieldRow, kMonthColumn);
    fieldColor(kMonthPart);
    pc_.printLine(" " + m_.monthName[static_cast<std::size_t>(parts_[kMonthPart])]);
    pc_.locate(kFieldRow, kYearColumn);
    fieldColor(kYearPart);
    pc_.printLine(platform::usingText("#####", parts_[kYearPart]));
    color(kNormal);

    const CalendarDate date = toDate(parts_);
    const long count = dayCount(date);
    pc_.locate(kFieldRow, kInfoColumn);
    // The trailing blanks clear the rest of a longer previous name.
    pc_.printLine("Which is a " + m_.weekdayName[static_cast<std::size_t>(weekdayIndex(count))] +
                  "     ");
    pc_.locate(kDayNumberRow, kInfoColumn);
    // Cleared to the end of the row so that a shorter day number leaves no
    // digits of a longer one behind.
    std::string dayLine =
        "Which is Julian " + platform::numberText(static_cast<float>(dayOfYear(date)));
    dayLine.resize(static_cast<std::size_t>(kLastColumn - kInfoColumn + 1), ' ');
    pc_.printLine(dayLine);

    pc_.locate(kFieldRow, fieldColumn());
    return count;
  }

  int fieldColumn() const {
    switch (field_) {
      case kMonthPart:
        return kMonthColumn;
      case kYearPart:
        return kYearColumn;
      default:
        return kDayColumn;
    }
  }

  // The next key, or empty when a trapped key came first.
  std::string readKey() {
    for (;;) {
      std::string typed = pc_.inkey();
      if (m_.lastTrappedKey != TrappedKey::None || !typed.empty()) return typed;
    }
  }

  void applySteps(int vertical, int horizontal) {
    int& month = parts_[kMonthPart];
    int& day = parts_[kDayPart];
    int& year = parts_[kYearPart];
    parts_[static_cast<std::size_t>(field_)] -= vertical;
    // A month stepped past December or before January wraps around and
    // keeps the day (a day that does not exist then moves on below).
    if (field_ == kMonthPart && month > kDecember) month = 1;
    if (field_ == kMonthPart && month < 1) month = kDecember;
    field_ -= horizontal;
    setFebruary(year);
    if (field_ < kMonthPart) field_ = kYearPart;
    if (field_ > kYearPart) field_ = kMonthPart;
    moveDayPastMonthEnd();
    if (day < 1) --month;
    if (month < 1) month = kDecember;
    if (month > kDecember) month = 1;
    if (day < 1) day = m_.monthLength[static_cast<std::size_t>(month)];
    if (year > kLastYear || year < kFirstYear) {
      year = kFirstYear;
      // Only a date that started outside the years of the editor gets here
      // on 29 February; the limited year may not have that day.
      setFebruary(year);
      moveDayPastMonthEnd();
    }
  }

  void setFebruary(int year) { m_.monthLength[kFebruary] = year % kLeapYearCycle == 0 ? 29 : 28; }

  void moveDayPastMonthEnd() {
    int& month = parts_[kMonthPart];
    int& day = parts_[kDayPart];
    if (day > m_.monthLength[static_cast<std::size_t>(month)]) {
      day = 1;
      ++month;
      if (month > kDecember) month = 1;
    }
  }

  CommonModule& m_;
  platform::Pc& pc_;
  std::array<int, 4>& parts_;
  int field_ = kDayPart;
};

}  // namespace

void CommonModule::dateEntry(int& dayNumber, std::array<int, 4>& dateParts,
                             const std::string& title, std::string& dateText,
                             const int& convertDay) {
  if (dayBaseSet != 1) {
    // The first call fixes the base of the day numbers: day n of the base
    // year has the day count dayBase + n. The date is read once, so that a
    // call at midnight cannot mix two days.
    dayBaseSet = 1;
    const CalendarDate today = parseSystemDate(pc.date());
    const long newYear = dayCount(1, 1, today.year);
    firstSunday = firstSundayOf(today.year);
    dayBase = static_cast<double>(newYear - 1);
    const long todayCount = dayCount(today);
    setParts(dateParts, today);
    dayNumber = static_cast<int>(todayCount - newYear + 1);
    dateText = common::dateText(today);
    return;
  }
  if (title == kConvertTitle) {
    dateText = common::dateText(dateOfDayCount(std::lround(dayBase) + convertDay));
    return;
  }
  DateEditor editor(*this, dateParts);
  const long accepted = editor.run(std::lround(dayBase) + dayNumber, title);
  const CalendarDate date = dateOfDayCount(accepted);
  dayNumber = static_cast<int>(accepted - dayCount(1, 1, dateParts[kYearPart]) + 1);
  dateText = common::dateText(date);
  firstSunday = firstSundayOf(dateParts[kYearPart]);
}

}  // namespace common
