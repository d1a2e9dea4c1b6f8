// Helpers for the tests of the two numerical reports: a person whose days
// and requirements are known value by value (built byte by byte), the runs
// of the two menu items, lines laid out by column, the printer's lines and
// a record of what the screen showed before each clear.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis_harness.hpp"

namespace anl_test::reports {

constexpr int kFgWhite = 7, kFgGreen = 2, kBgBlack = 0;

// A text at a column of its line.
struct Placed {
  int column;
  std::string_view text;
};

// A line with each text at its column (1-based), blanks between.
inline std::string columns(std::initializer_list<Placed> parts) {
  std::string line;
  for (const Placed& part : parts) {
    line.resize(static_cast<std::size_t>(part.column - 1), ' ');
    line += part.text;
  }
  return line;
}

// A table row as both reports write it: label, value at 40, Manual at 50
// and RDA at 60 (empty: no such column).
inline std::string tableRow(std::string_view label, std::string_view value,
                            std::string_view manual = {}, std::string_view rda = {}) {
  if (manual.empty()) return columns({{1, label}, {40, value}});
  return columns({{1, label}, {40, value}, {50, manual}, {60, rda}});
}

inline std::string trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The lines of a text ended by "\n" each (the last line end included).
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ---- The person's data ----

// Day 5 (5 JAN 1990 in the headless base year): every field its own value,
// a negative one among them, and field 1, which no report shows.
constexpr int kDay = 5;
constexpr int kEmptyDay = 6;

inline DataFile reportData() {
  DataFile data;
  data.field(kDay, 1, 9999)  // never shown
      .field(kDay, 2, 2500)  // calories expended
      .field(kDay, 3, 180)   // weight
      .field(kDay, 4, 2100)  // calories eaten
      .field(kDay, 5, 55)
      .bytesOf(kDay, 6, 0x9C, 0xFF);  // -100
  for (int k = 7; k <= 24; ++k) data.field(kDay, k, 11 * k);
  // Requirements: slot 1 the calorie needs, 2 RMR, 3 current weight, 4 the
  // ideal weight, 5-24 the nutrients.
  const std::array<int, 5> manual{0, 2400, 666, 777, 150};
  const std::array<int, 5> rda{0, 2200, 555, 888, 160};
  for (int k = 1; k <= 4; ++k) data.field(367, k, manual[k]).field(371, k, rda[k]);
  for (int k = 5; k <= 24; ++k) data.field(367, k, 100 + k).field(371, k, 200 + k);
  data.bytesOf(367, 5, 0xFD, 0xFF);  // -3
  return data;
}

// The table of day 5 as both reports write it (trailing blanks included).
inline std::vector<std::string> day5Table() {
  return {
      tableRow("Daily Calories", " 2100 ", " 2400 ", " 2200 "),
      tableRow("Weight", " 180 ", " 150 ", " 160 "),
      tableRow("Calories expended", " 2500 "),
      tableRow("Protein ----------------(G", " 55 ", "-3 ", " 205 "),
      tableRow("Fat --------------------(G", "-100 ", " 106 ", " 206 "),
      tableRow("Fat saturated ----------(G", " 77 ", " 107 ", " 207 "),
      tableRow("Fat mono unsaturated ---(G", " 88 ", " 108 ", " 208 "),
      tableRow("Fat poly unsaturated ---(G", " 99 ", " 109 ", " 209 "),
      tableRow("Cholesterol ------------(G", " 110 ", " 110 ", " 210 "),
      tableRow("Carbohydrates ----------(G", " 121 ", " 111 ", " 211 "),
      tableRow("Calcium ----------------(Mg", " 132 ", " 112 ", " 212 "),
      tableRow("Phosphorous ------------(Mg", " 143 ", " 113 ", " 213 "),
      tableRow("Iron -------------------(Mg", " 154 ", " 114 ", " 214 "),
      tableRow("Potassium --------------(Mg", " 165 ", " 115 ", " 215 "),
      tableRow("Sodium -----------------(Mg", " 176 ", " 116 ", " 216 "),
      tableRow("VIT. A -----------------(IU", " 187 ", " 117 ", " 217 "),
      tableRow("VIT. B1 -Thiamine-------(Mg", " 198 ", " 118 ", " 218 "),
      tableRow("VIT. B2 --Riboflavin----(Mg", " 209 ", " 119 ", " 219 "),
      tableRow("VIT. B3 -Niacine--------(Mg", " 220 ", " 120 ", " 220 "),
      tableRow("VIT. C --Ascorbic Acid--(Mg", " 231 ", " 121 ", " 221 "),
      tableRow("Fiber **----------------(G", " 242 ", " 122 ", " 222 "),
      tableRow("Magnesium **------------(Mg", " 253 ", " 123 ", " 223 "),
      tableRow("VIT. D **---------------(IU", " 264 ", " 124 ", " 224 "),
  };
}
constexpr std::size_t kRowsBeforePause = 14;  // up to Potassium

// The report header with the headless wall clock (15 March 1990 10:20:30).
inline std::vector<std::string> reportHeader() {
  return {"", columns({{15, "NUMOLOG VERSION 2.3A"}}), "",
          "Print Out as of 10:20:30   on 03-15-1990", ""};
}

// ---- Runs ----

// The standard installation with John's data replaced by reportData(),
// started up to the main menu.
inline void startAtMenu(AnalysisRun& run, const DataFile& data = reportData()) {
  run.installStandard();
  run.writeData("JOHN", data);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMainMenu());
}

// Menu item 5 from `fromDay`, with the keys given (the date editor's first).
inline Outcome oneDayReport(AnalysisRun& run, int fromDay, const std::vector<Key>& keys) {
  run.anl().lastOneDay = fromDay;
  script(run.keys(), keys);
  return run.menuItem(&analysis::Nm2Anl::oneDayReport);
}

// Menu item 6 over startDay..stopDay; the range texts as the date editor
// writes them for the headless base year.
inline Outcome rangeReport(AnalysisRun& run, int startDay, int stopDay,
                           const std::vector<Key>& keys, const std::string& startText = "",
                           const std::string& stopText = "") {
  analysis::Nm2Anl& anl = run.anl();
  anl.startDay = startDay;
  anl.stopDay = stopDay;
  if (!startText.empty()) anl.startDateText = startText;
  if (!stopText.empty()) anl.stopDateText = stopText;
  script(run.keys(), keys);
  return run.menuItem(&analysis::Nm2Anl::rangeReport);
}

// ---- What the screen showed ----

// Mirrors the text screen from its making (after the run to the menu) and
// keeps, at each clear of the whole screen, what it showed and every
// character written on each row since the clear before.
class ScreenRecord : public platform::TextScreenObserver {
 public:
  using Rows = common::OneBasedArray<std::string, platform::TextScreen::kRows>;

  struct BeforeClear {
    Rows rows;     // trimmed
    Rows written;  // in the order written
    // How often c was written on the row.
    int count(int row, char c) const {
      const std::string& text = written[row];
      return static_cast<int>(std::count(text.begin(), text.end(), c));
    }
  };

  explicit ScreenRecord(AnalysisRun& run) : pc_(run.pc()) {
    for (std::string& row : rows_) row = std::string(80, ' ');
    pc_.addTextObserver(*this);
  }
  ~ScreenRecord() override { pc_.removeTextObserver(*this); }
  ScreenRecord(const ScreenRecord&) = delete;
  ScreenRecord& operator=(const ScreenRecord&) = delete;
  void cellWritten(int row, int column, const platform::Cell& cell) override {
    const char c = static_cast<char>(cell.character);
    rows_[row][static_cast<std::size_t>(column - 1)] = c;
    written_[row] += c;
  }
  void scrolledUp(int top, int bottom) override {
    for (int r = top; r < bottom; ++r) {
      rows_[r] = rows_[r + 1];
    }
    rows_[bottom] = std::string(80, ' ');
  }
  void rowsCleared(int top, int bottom) override {
    if (top == 1 && bottom >= 24) {
      BeforeClear shown;
      for (std::size_t r = 1; r <= rows_.size(); ++r) shown.rows[r] = trimmed(rows_[r]);
      shown.written = written_;
      beforeClear.push_back(std::move(shown));
      written_ = Rows{};
    }
    for (int r = top; r <= bottom; ++r) rows_[r] = std::string(80, ' ');
  }

  std::vector<BeforeClear> beforeClear;

 private:
  platform::Pc& pc_;
  Rows rows_;
  Rows written_;
};

}  // namespace anl_test::reports
