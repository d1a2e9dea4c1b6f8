// The graphs of the analysis program on the headless PC: one page drawn
// over a whole year in each graphics mode, and a whole run of the 24 items
// over a year with every key wait answered by the script.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/graph_page.hpp"
#include "analysis/graph_range.hpp"
#include "analysis/graph_run.hpp"
#include "analysis/graph_scale.hpp"
#include "analysis/item_tables.hpp"
#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "common/item_labels.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace {

using formats::person_data::FieldRecord;

constexpr int kYear = 1990;
constexpr int kLastDay = 365;

const common::OneBasedArray<std::string, 13> kMonthName(std::array<std::string_view, 13>{
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC", "JAN"});

// A year of days that vary like a diary: a weekly swing and a slow drift,
// with a few days left empty.
std::array<FieldRecord, kLastDay + 2> yearOfDays() {
  std::array<FieldRecord, kLastDay + 2> days{};
  for (int d = 1; d <= kLastDay; ++d) {
    if (d % 17 == 0) continue;
    for (int k = 1; k <= 24; ++k) {
      const double swing = std::sin(d * 0.9 + k) * 40 + d * 0.2;
      days[d].field[k] = static_cast<std::int16_t>(k * 100 + swing);
    }
  }
  return days;
}

void BM_GraphPageOverAYear(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor("."));
  pc.screenMode(mode);

  const auto days = yearOfDays();
  std::vector<float> series(analysis::kSeriesSize, 0.0f);
  analysis::GraphPage page;
  page.item = 5;
  page.title = "Protein ----------------(G";
  page.range = analysis::widenToWholeMonths(1, kLastDay, kYear);
  for (int d = 1; d <= kLastDay; ++d) series[d] = analysis::plottedDayValue(5, days[d]);
  page.series = series;
  page.references = analysis::References{560, 600};
  page.scale = analysis::itemScale(5, series, page.range, page.references);
  page.geometry = analysis::pageGeometry(mode == 2 ? 640 : 320, 200);
  page.personName1 = "ANN";
  page.personName2 = "SMITH";
  page.lastOneDay = 74;
  page.startFirstSunday = 7;
  page.monthName = kMonthName;
  for (auto _ : state) {
    pc.cls();
    analysis::drawGraphPage(pc, page);
    benchmark::DoNotOptimize(pc.graphicsScreen().pixels().data());
  }
}
BENCHMARK(BM_GraphPageOverAYear)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_GraphRunOf24ItemsOverAYear(benchmark::State& state) {
  const auto days = yearOfDays();
  common::OneBasedArray<std::string, analysis::kGraphItemSlots> chosen;
  chosen.fill("Y");
  const analysis::GraphTitles graphTitle(analysis::kGraphTitles);
  const analysis::ItemLabels itemLabel(common::kItemLabels);
  analysis::RequirementValues rda{};
  analysis::RequirementValues manual{};
  for (int k = 1; k <= 24; ++k) {
    rda[k] = k * 100;
    manual[k] = k * 100 + 20;
  }

  analysis::GraphRunInputs in;
  in.screenResolution = static_cast<int>(state.range(0));
  in.graphWidth = in.screenResolution == 2 ? 640 : 320;
  in.graphHeight = 200;
  in.startDay = 1;
  in.stopDay = kLastDay;
  in.year = kYear;
  in.graphItemChosen = chosen;
  in.graphTitle = graphTitle;
  in.itemLabel = itemLabel;
  in.rdaValues = rda;
  in.manualValues = manual;
  in.personName1 = "ANN";
  in.personName2 = "SMITH";
  in.lastOneDay = 74;
  in.readDayRecord = [&days](int d) { return days[d]; };

  for (auto _ : state) {
    platform::headless::HeadlessBackend backend;
    platform::Pc pc(backend, platform::headless::settingsFor("."));
    common::CommonModule common(pc, common::ProgramKind::Analysis);
    common.loadCalendarTables();
    backend.type(std::string(24, 'x'));  // 23 pages after the first, and the end
    const auto outcome =
        platform::headless::run(pc, [&](platform::Pc&) { analysis::runGraphs(common, in); });
    if (outcome.kind != platform::headless::Outcome::Kind::Ended || backend.keysLeft() != 0) {
      state.SkipWithError("the run did not end after its 24 pages");
      break;
    }
  }
}
BENCHMARK(BM_GraphRunOf24ItemsOverAYear)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
