// The program-wide values that the graph run and the reports read, without
// the program around them: the item tables, a person's names and
// requirements and a year of day records in memory, on a headless PC with
// the common module set up as the start-up leaves it. One fixture for the
// graphs and the reports, each given its inputs from the same values.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "analysis/graph_run.hpp"
#include "analysis/item_tables.hpp"
#include "analysis/nm2_anl.hpp"
#include "analysis/report_inputs.hpp"
#include "common/common_module.hpp"
#include "common/item_labels.hpp"
#include "formats/version.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace analysis {

class InputsFixture : public ::testing::Test {
 protected:
  static constexpr int kDaysOfTheYear = 366;
  static constexpr int kEveryDayValue = 100;

  InputsFixture()
      : pc_(backend_, platform::headless::settingsFor(::testing::TempDir())),
        common_(pc_, common::ProgramKind::Analysis) {
    common_.versionText = std::string(formats::kVersionText);
    common_.loadCalendarTables();
    common_.readKeyboardState();
    common_.chooseArrowPadMode();
    common_.setUpKeys();
    chosen_.fill("N");
    for (FieldRecord& day : days_) {
      for (int k = 1; k <= kLastGraphItem; ++k) {
        day.field[static_cast<std::size_t>(k)] = kEveryDayValue;
      }
    }
    for (int k = 1; k <= kLastGraphItem; ++k) {
      rda_[k] = 200 + k;
      manual_[k] = 100 + k;
    }
  }

  using FieldRecord = formats::person_data::FieldRecord;

  // Day d of the year (1-366).
  FieldRecord& day(int d) { return days_.at(static_cast<std::size_t>(d - 1)); }
  void choose(std::initializer_list<int> items) {
    for (int k : items) chosen_[k] = "Y";
  }

  // The graph run's inputs: 10 March to 20 April 1990, unless a test sets
  // another range or the medium resolution.
  GraphRunInputs graphInputs() {
    GraphRunInputs in;
    in.screenResolution = screenResolution_;
    in.graphWidth = screenResolution_ == 2 ? 640 : 320;
    in.graphHeight = 200;
    in.startDay = startDay_;
    in.stopDay = stopDay_;
    in.year = year_;
    in.graphItemChosen = chosen_;
    in.graphTitle = graphTitle_;
    in.itemLabel = itemLabel_;
    in.rdaValues = rda_;
    in.manualValues = manual_;
    in.personName1 = "ANN";
    in.personName2 = "SMITH";
    in.lastOneDay = 75;
    in.readDayRecord = readDay();
    return in;
  }
  // The reports' inputs from the same values.
  ReportInputs reportInputs() {
    ReportInputs in;
    in.itemLabel = itemLabel_;
    in.dailyCaloriesLabel = kDailyCaloriesLabel;
    in.rdaValues = rda_;
    in.manualValues = manual_;
    in.personName1 = "ANN";
    in.personName2 = "SMITH";
    in.startDay = startDay_;
    in.stopDay = stopDay_;
    in.startDateText = " 10 MAR 1990";
    in.stopDateText = " 20 APR 1990";
    in.screenResolution = screenResolution_;
    in.readDayRecord = readDay();
    return in;
  }

  platform::headless::Outcome run(const std::function<void()>& routine) {
    return platform::headless::run(pc_, [&](platform::Pc&) { routine(); });
  }
  std::string row(int r) const { return pc_.textScreen().rowText(r); }
  std::string text(int r, int column, std::size_t n) const {
    return row(r).substr(static_cast<std::size_t>(column - 1), n);
  }

  platform::headless::HeadlessBackend backend_;
  platform::Pc pc_;
  common::CommonModule common_;
  common::OneBasedArray<std::string, kGraphItemSlots> chosen_{};
  const GraphTitles graphTitle_{kGraphTitles};
  const ItemLabels itemLabel_{common::kItemLabels};
  RequirementValues rda_{};
  RequirementValues manual_{};
  int screenResolution_ = 2;
  int startDay_ = 69;  // 10 March 1990
  int stopDay_ = 110;  // 20 April 1990
  int year_ = 1990;
  // Every record read, in order; onRead_ is told each one first.
  std::vector<int> daysRead_;
  std::function<void(int)> onRead_;

 private:
  std::function<FieldRecord(int)> readDay() {
    return [this](int d) {
      daysRead_.push_back(d);
      if (onRead_) onRead_(d);
      return day(d);
    };
  }

  std::array<FieldRecord, kDaysOfTheYear> days_{};
};

}  // namespace analysis
