// Drawing a dense graph page in each graphics mode, and bringing it to the
// terminal by each method (time per page; bytes sent as a counter).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/png_writer.hpp"
#include "platform/terminal/graphics_presenter.hpp"

namespace {

using platform::GraphicsMethod;
using platform::GraphicsScreen;
using platform::TextScreen;

constexpr int kDays = 150;  // five months: short enough for the weekly lines
constexpr int kMonths = 5;
constexpr const char* kMonthNames[] = {"MAR", "APR", "MAY", "JUN", "JUL", "AUG"};

struct Page {
  explicit Page(int mode) {
    text.setObserver(&graphics);
    graphics.setMode(mode);
    text.setLayout(mode == 1 ? 40 : 80, 25);
  }
  void write(int row, int column, const std::string& item) {
    text.locate(row, std::max(column, 1));
    text.print(item);
  }
  GraphicsScreen graphics;
  TextScreen text;
};

// A page laid out as the analysis program lays out a graph: title, frame,
// month axis, value axis with labels, reference lines, weekly lines, and a
// marker at every day joined by the values' line.
void drawGraphPage(Page& page) {
  GraphicsScreen& g = page.graphics;
  const int width = g.width_px();
  const int plotLeft = width * 15 / 100;
  const int plotWidth = width * 8 / 10;
  const int plotTop = 20;
  const int plotHeight = 140;
  const int right = plotLeft + plotWidth;
  const int bottom = plotTop + plotHeight;
  const int columns = width / 8;

  page.write(24, (columns - 26) / 2, "Total Calories Consumed");
  g.line({plotLeft, plotTop}, {plotLeft, bottom}, 1);
  g.line({plotLeft, bottom}, {right, bottom}, 1);
  g.line({right, bottom}, {right, plotTop}, 1);
  g.line({right, plotTop}, {plotLeft, plotTop}, 1);
  page.write(22, plotLeft / 8, kMonthNames[0]);
  for (int i = 1; i <= kMonths; ++i) {
    const int x = i * plotWidth / kMonths + plotLeft;
    g.line({x, plotTop}, {x, bottom}, 1);
    page.write(22, x / 8, kMonthNames[i]);
  }
  page.write(bottom / 8, (plotLeft - 30) / 8, " 1200 ");
  for (int j = 5; j >= 1; --j) {
    const int y = j * plotHeight / 5 + plotTop;
    g.line({plotLeft, y}, {right, y}, 1);
    page.write((plotHeight - j * plotHeight / 5 + plotTop) / 8, (plotLeft - 30) / 8,
               " " + std::to_string(1200 + j * 300) + " ");
  }
  g.line({plotLeft, plotTop}, {plotLeft, bottom}, 1);
  page.write(2, (columns - 14) / 2, "JANE EXAMPLE");
  g.line({right, 60}, {plotLeft, 60}, 1, 0xFF00);
  page.write(60 / 8, right / 8 - 4, "RDA");
  g.line({right, 80}, {plotLeft, 80}, 1, 0xFF00);
  page.write(80 / 8, plotLeft / 8 + 2, "REC");
  for (int d = 0; d < kDays; d += 7) {
    const int x = plotLeft + d * plotWidth / kDays;
    g.line({x, plotTop}, {x, bottom}, 1, 0x1111);
  }
  g.lineTo({plotLeft, plotTop}, 0);
  for (int d = 0; d < kDays; ++d) {
    const int x = plotLeft + d * plotWidth / kDays;
    const int y = plotTop + 70 + static_cast<int>(50 * std::sin(d * 0.21) + 15 * std::cos(d * 1.3));
    g.lineTo({x, y}, 7);
    g.draw("D2 E3 L5 F3 U2", 7);
    if (d == 100) g.draw("D2 L2 U4 R4 D4 L2 U2", 7);
  }
}

void BM_DrawGraphPage(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Page page(mode);
    drawGraphPage(page);
    benchmark::DoNotOptimize(page.graphics.pixels().data());
  }
}
BENCHMARK(BM_DrawGraphPage)->Arg(1)->Arg(2);

void BM_EncodePng(benchmark::State& state) {
  Page page(static_cast<int>(state.range(0)));
  drawGraphPage(page);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string png = platform::encodePng(page.graphics);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)->Arg(1)->Arg(2);

// A whole page brought to a terminal of 10 x 20 pixel cells, 100 x 30.
void presentPage(benchmark::State& state, GraphicsMethod method) {
  Page page(static_cast<int>(state.range(0)));
  drawGraphPage(page);
  const platform::terminal::GraphicsTarget target{method, 10, 20, 100, 30, true};
  platform::terminal::GraphicsPresenter presenter;
  std::size_t bytes = 0;
  for (auto _ : state) {
    presenter.invalidate();
    const std::string out = presenter.present(platform::Frame{page.text, page.graphics}, target);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PresentSixel(benchmark::State& state) {
  presentPage(state, GraphicsMethod::Sixel);
}
void BM_PresentKitty(benchmark::State& state) {
  presentPage(state, GraphicsMethod::Kitty);
}
void BM_PresentText(benchmark::State& state) {
  presentPage(state, GraphicsMethod::Text);
}
BENCHMARK(BM_PresentSixel)->Arg(1)->Arg(2);
BENCHMARK(BM_PresentKitty)->Arg(1)->Arg(2);
BENCHMARK(BM_PresentText)->Arg(1)->Arg(2);

// The progress line of the next item written over the shown page: what a
// present sends for one changed text row.
void presentOneRowChange(benchmark::State& state, GraphicsMethod method) {
  Page page(2);
  drawGraphPage(page);
  const platform::terminal::GraphicsTarget target{method, 10, 20, 100, 30, true};
  platform::terminal::GraphicsPresenter presenter;
  presenter.present(platform::Frame{page.text, page.graphics}, target);
  std::size_t bytes = 0;
  int step = 0;
  for (auto _ : state) {
    page.write(24, 1,
               step++ % 2 == 0 ? std::string(36, '-') : "Press any key for next (A to Abort)");
    const std::string out = presenter.present(platform::Frame{page.text, page.graphics}, target);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PresentSixelRowChange(benchmark::State& state) {
  presentOneRowChange(state, GraphicsMethod::Sixel);
}
void BM_PresentTextRowChange(benchmark::State& state) {
  presentOneRowChange(state, GraphicsMethod::Text);
}
BENCHMARK(BM_PresentSixelRowChange);
BENCHMARK(BM_PresentTextRowChange);

}  // namespace
