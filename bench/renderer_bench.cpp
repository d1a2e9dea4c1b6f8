// The terminal renderer: a full frame (the first present, or after a
// resize) and a redraw of a menu in which two rows changed. Counters give
// the bytes written per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graphics_screen.hpp"
#include "platform/terminal/display.hpp"
#include "platform/text_screen.hpp"

namespace {

using platform::Frame;
using platform::GraphicsScreen;
using platform::TextScreen;
using platform::terminal::Display;
using platform::terminal::DisplayOptions;
using platform::terminal::TerminalSize;

constexpr TerminalSize kSize{80, 25};

void drawMenu(TextScreen& screen, int highlighted) {
  for (int row = 1; row <= 25; ++row) {
    screen.locate(row, 1);
    if (row == highlighted) {
      screen.setColor(4, 6);
    } else {
      screen.setColor(row % 3 == 0 ? 2 : 7, row == 1 ? 1 : 0);
    }
    std::string text = "  " + std::to_string(row) + "  A menu line of the central menu, item text";
    text.resize(79, ' ');
    screen.print(text);
  }
}

DisplayOptions optionsFor(const benchmark::State& state) {
  return DisplayOptions{state.range(0) != 0, platform::GraphicsMethod::Text, 8, 16};
}

void BM_FullFrame(benchmark::State& state) {
  TextScreen text;
  GraphicsScreen graphics;
  drawMenu(text, 5);
  Display display(optionsFor(state));
  std::size_t bytes = 0;
  for (auto _ : state) {
    display.invalidate();
    const std::string out = display.present(Frame{text, graphics, false}, kSize);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullFrame)->Arg(0)->Arg(1)->ArgName("truecolor");

void BM_TwoRowChange(benchmark::State& state) {
  TextScreen text;
  GraphicsScreen graphics;
  Display display(optionsFor(state));
  drawMenu(text, 5);
  display.present(Frame{text, graphics, false}, kSize);
  int highlighted = 5;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The menu loop draws everything anew; the highlight moved one row.
    highlighted = highlighted == 5 ? 6 : 5;
    drawMenu(text, highlighted);
    const std::string out = display.present(Frame{text, graphics, false}, kSize);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TwoRowChange)->Arg(0)->Arg(1)->ArgName("truecolor");

void BM_UnchangedFrame(benchmark::State& state) {
  TextScreen text;
  GraphicsScreen graphics;
  Display display(optionsFor(state));
  drawMenu(text, 5);
  display.present(Frame{text, graphics, false}, kSize);
  for (auto _ : state) {
    const std::string out = display.present(Frame{text, graphics, false}, kSize);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_UnchangedFrame)->Arg(0);

}  // namespace
