// Date entry: the base of the day numbers, the conversion of a day number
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

// The editor's fields, numbered so that a step to the right (a horizontal
// step of +1) goes from the day to the month to the year.
constexpr int kMonthField = 1;
constexpr int kDayField = 2;
constexpr int kYearField = 3;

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
constexpr std::size_t kDayLineWidth = kLastColumn - kInfoColumn + 1;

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

int& fieldOf(CalendarDate& date, int field) {
  switch (field) {
    case kMonthField:
      return date.month;
    case kYearField:
      return date.year;
    default:
      return date.day;
  }
}

// The full-screen editor of one call.
class DateEditor {
 public:
  explicit DateEditor(CommonModule& m) : m_(m), pc_(m.pc) {}

  // Edits until Enter or Escape; returns the accepted date.
  CalendarDate run(long startCount, std::string_view title) {
    date_ = dateOfDayCount(startCount);
    drawScreen(title);
    for (;;) {
      m_.horizontalStep = 0;
      m_.verticalStep = 0;
      m_.lastTrappedKey = TrappedKey::None;
      drawFields();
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
        setFebruary(date_.year);
        return date_;
      } else if (key::isKey(typed, key::kTab)) {
        horizontal = +1;
      }
      applySteps(vertical, horizontal);
    }
  }

 private:
  void color(ColourPair colours) { colour::setColours(pc_, colours); }

  void drawScreen(std::string_view title) {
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

  // Draws the three fields, the weekday and the day number.
  void drawFields() {
    auto fieldColor = [&](int field) { color(field == field_ ? kActiveField : kNormal); };
    pc_.locate(kFieldRow, kDayColumn);
    fieldColor(kDayField);
    pc_.print(platform::usingText("##", date_.day));
    pc_.locate(kFieldRow, kMonthColumn);
    fieldColor(kMonthField);
    pc_.printLine(" " + m_.monthName[date_.month]);
    pc_.locate(kFieldRow, kYearColumn);
    fieldColor(kYearField);
    pc_.printLine(platform::usingText("#####", date_.year));
    color(kNormal);

    const long count = dayCount(date_);
    pc_.locate(kFieldRow, kInfoColumn);
    // The trailing blanks clear the rest of a longer previous name.
    pc_.printLine("Which is a " + m_.weekdayName[weekdayIndex(count)] + "     ");
    pc_.locate(kDayNumberRow, kInfoColumn);
    // Cleared to the end of the row so that a shorter day number leaves no
    // digits of a longer one behind.
    std::string dayLine =
        "Which is Julian " + platform::numberText(static_cast<float>(dayOfYear(date_)));
    dayLine.resize(kDayLineWidth, ' ');
    pc_.printLine(dayLine);

    pc_.locate(kFieldRow, fieldColumn());
  }

  int fieldColumn() const {
    switch (field_) {
      case kMonthField:
        return kMonthColumn;
      case kYearField:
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
    int& month = date_.month;
    int& day = date_.day;
    int& year = date_.year;
    fieldOf(date_, field_) -= vertical;
    // A month stepped past December or before January wraps around and
    // keeps the day (a day that does not exist then moves on below).
    if (field_ == kMonthField && month > kDecember) month = 1;
    if (field_ == kMonthField && month < 1) month = kDecember;
    field_ -= horizontal;
    setFebruary(year);
    if (field_ < kMonthField) field_ = kYearField;
    if (field_ > kYearField) field_ = kMonthField;
    moveDayPastMonthEnd();
    if (day < 1) --month;
    if (month < 1) month = kDecember;
    if (month > kDecember) month = 1;
    if (day < 1) day = m_.monthLength[month];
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
    int& month = date_.month;
    int& day = date_.day;
    if (day > m_.monthLength[month]) {
      day = 1;
      ++month;
      if (month > kDecember) month = 1;
    }
  }

  CommonModule& m_;
  platform::Pc& pc_;
  CalendarDate date_;
  int field_ = kDayField;
};

}  // namespace

EnteredDate CommonModule::setDayBase() {
  // The date is read once, so that a call at midnight cannot mix two days.
  const CalendarDate today = parseSystemDate(pc.date());
  const long newYear = dayCount(1, 1, today.year);
  if (dayBaseSet != 1) {
    // Day n of the base year has the day count dayBase + n.
    dayBaseSet = 1;
    firstSunday = firstSundayOf(today.year);
    dayBase = static_cast<double>(newYear - 1);
  }
  return {static_cast<int>(dayCount(today) - newYear + 1), today, common::dateText(today)};
}

std::string CommonModule::dateTextOfDay(int dayNumber) {
  if (dayBaseSet != 1) setDayBase();
  return common::dateText(dateOfDayCount(std::lround(dayBase) + dayNumber));
}

EnteredDate CommonModule::editDate(int dayNumber, std::string_view title) {
  if (dayBaseSet != 1) setDayBase();
  const CalendarDate date = DateEditor(*this).run(std::lround(dayBase) + dayNumber, title);
  // The day is numbered within the year of the date accepted.
  const long count = dayCount(date);
  firstSunday = firstSundayOf(date.year);
  return {static_cast<int>(count - dayCount(1, 1, date.year) + 1), date,
          common::dateText(dateOfDayCount(count))};
}

}  // namespace common
