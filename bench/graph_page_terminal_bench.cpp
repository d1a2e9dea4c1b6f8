// The graph pages of the demo's whole year in each graphics mode, brought
// to the terminal by each display method. One iteration is one key press
// at "Press any key for next": the next item's values read, its page drawn,
// and the page encoded for the terminal. The 24 items are run again and
// again; the closing "Press any key to continue" counts as one more press
// per run. Bytes to the terminal per page (counter "bytes").
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "analysis_session.hpp"

namespace {

using platform::GraphicsMethod;

void pageByPage(benchmark::State& state, GraphicsMethod method) {
  bench::AnalysisSession session(method);
  analysis::Nm2Anl& anl = session.anl;
  if (state.range(0) != anl.screenResolution) anl.toggleResolution();
  std::size_t bytesAtStart = 0;
  bool started = false;
  bool done = false;
  session.stack.onWait([&]() -> std::optional<std::string> {
    if (!started) {
      started = true;
      bytesAtStart = session.stack.bytesWritten();
    }
    if (!state.KeepRunning()) {
      done = true;
      return std::nullopt;
    }
    return "x";
  });
  while (!done) {
    if (!session.run([](analysis::Nm2Anl& program) { program.graphRun(); }) && !done) {
      state.SkipWithError("the graph run did not end");
      return;
    }
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(session.stack.bytesWritten() - bytesAtStart),
                         benchmark::Counter::kAvgIterations);
}

void BM_GraphPageToTheTerminalBySixel(benchmark::State& state) {
  pageByPage(state, GraphicsMethod::Sixel);
}
void BM_GraphPageToTheTerminalByKitty(benchmark::State& state) {
  pageByPage(state, GraphicsMethod::Kitty);
}
void BM_GraphPageToTheTerminalAsText(benchmark::State& state) {
  pageByPage(state, GraphicsMethod::Text);
}
BENCHMARK(BM_GraphPageToTheTerminalBySixel)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("mode")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphPageToTheTerminalByKitty)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("mode")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphPageToTheTerminalAsText)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("mode")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
