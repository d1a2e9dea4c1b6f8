// The graph run: geometry, range, and for each chosen item its values,
// scale, paging and page.
#include "analysis/graph_run.hpp"

#include <array>
#include <string>

#include "analysis/graph_geometry.hpp"
#include "analysis/graph_items.hpp"
#include "analysis/graph_page.hpp"
#include "analysis/graph_range.hpp"
#include "analysis/graph_scale.hpp"
#include "platform/number_form.hpp"

namespace analysis {
namespace {

constexpr int kPromptRow = 24;
constexpr int kClosingRow = 23;
constexpr int kClosingColumn = 5;
// Hyphens and dots per day are screenResolution / 10.
constexpr int kDaysPerProgressMark = 10;
constexpr int kFitErrorExitCode = 1;

class GraphRun {
 public:
  GraphRun(common::CommonModule& common, const GraphRunInputs& in)
      : common_(common), pc_(common.pc), in_(in) {}

  void run() {
    pc_.screenMode(in_.screenResolution);
    pc_.cls();
    geometry_ = pageGeometry(in_.graphWidth, in_.graphHeight);
    if (!widthFits(geometry_)) stopWith("WIDTH ERROR, WONT FIT");
    if (!heightFits(geometry_)) stopWith("HEIGHT ERROR, WONT FIT");
    range_ = widenToWholeMonths(in_.startDay, in_.stopDay, in_.year);
    pc_.cls();

    for (int k = kFirstGraphItem; k <= kLastGraphItem; ++k) {
      if (in_.graphItemChosen[k] != "Y") continue;
      if (!graphItem(k)) return;
    }
    pc_.locate(kClosingRow, kClosingColumn);
    pc_.print("Press any key to continue");
    common_.waitForKey();
  }

 private:
  [[noreturn]] void stopWith(std::string_view message) {
    pc_.printLine(message);
    pc_.end(kFitErrorExitCode);
  }

  // Reads, scales, pages and draws item k; false when the user aborted.
  bool graphItem(int k) {
    showProgressLine();
    const int daysPerDot = kDaysPerProgressMark / in_.screenResolution;
    const GraphPage page = graphItemPage(in_, k, geometry_, range_, series_, common_.monthName,
                                         [this, daysPerDot](int d) {
                                           if (d % daysPerDot == 0) pc_.print(".");
                                         });
    if (!firstPage_) {
      pc_.locate(kPromptRow, 1);
      pc_.print("Press any key for next (A to Abort)");
      common_.waitForKey();
      if (common_.pressedKey == "A") return false;
    }
    pc_.cls();
    firstPage_ = false;
    drawGraphPage(pc_, page);
    return true;
  }

  // As many hyphens as dots will follow, over the bottom row of the page
  // still shown; the dots then run over them.
  void showProgressLine() {
    const double marks =
        static_cast<double>(range_.daySpan()) * in_.screenResolution / kDaysPerProgressMark;
    pc_.locate(kPromptRow, 1);
    pc_.print(std::string(static_cast<std::size_t>(platform::roundHalfEven(marks)), '-'));
    pc_.locate(kPromptRow, 1);
  }

  common::CommonModule& common_;
  platform::Pc& pc_;
  const GraphRunInputs& in_;
  PageGeometry geometry_;
  GraphRange range_;
  std::array<float, kSeriesSize> series_{};
  bool firstPage_ = true;
};

}  // namespace

void runGraphs(common::CommonModule& common, const GraphRunInputs& inputs) {
  GraphRun(common, inputs).run();
}

GraphPage graphItemPage(const GraphRunInputs& inputs, int item, const PageGeometry& geometry,
                        const GraphRange& range, std::span<float> series,
                        common::OneBasedSpan<const std::string> monthName,
                        const std::function<void(int day)>& afterDay) {
  for (int d = range.firstGraphDay; d <= range.lastGraphDay; ++d) {
    series[static_cast<std::size_t>(d)] = plottedDayValue(item, inputs.readDayRecord(d));
    if (afterDay) afterDay(d);
  }
  GraphPage page;
  page.item = item;
  page.title = graphItemTitle(item, inputs.graphTitle, inputs.itemLabel);
  page.series = series;
  page.range = range;
  page.references = itemReferences(item, inputs.rdaValues, inputs.manualValues);
  page.scale = itemScale(item, series, range, page.references);
  page.geometry = geometry;
  page.personName1 = inputs.personName1;
  page.personName2 = inputs.personName2;
  page.lastOneDay = inputs.lastOneDay;
  page.startFirstSunday = inputs.startFirstSunday;
  page.monthName = monthName;
  return page;
}

}  // namespace analysis
