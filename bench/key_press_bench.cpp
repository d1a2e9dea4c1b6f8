// One key press through the whole stack, as a person at the terminal meets
// it: the key's bytes through the input decoder, the trap and the program's
// key loop, the redrawn screen through the Display. Time per key press, and
// the bytes that go to the terminal for it (counter "bytes").
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "analysis/nm2_anl.hpp"
#include "tool_installation.hpp"
#include "menu/numo.hpp"
#include "terminal_stack.hpp"
#include "utilities/nm2_cnf.hpp"

namespace {

using platform::headless::Outcome;

constexpr const char* kUp = "\x1b[A";
constexpr const char* kDown = "\x1b[B";

// Runs `program` on the demo installation: `keys` bring it to the wait that
// is measured, then every wait there gets the next of `cycle` until the
// benchmark has had enough.
void pressKeys(benchmark::State& state, void (*program)(platform::Pc&), const std::string& keys,
               std::vector<std::string> cycle) {
  const bench::DemoInstallation demo;
  bench::TerminalStack stack;
  platform::Pc pc(stack, platform::headless::settingsFor(demo.path()));
  stack.type(keys);
  std::size_t bytesAtStart = 0;
  std::size_t presses = 0;
  bool started = false;
  stack.onWait([&]() -> std::optional<std::string> {
    if (!started) {
      started = true;
      bytesAtStart = stack.bytesWritten();
    }
    if (!state.KeepRunning()) return std::nullopt;
    return cycle[presses++ % cycle.size()];
  });
  const Outcome outcome = platform::headless::run(pc, program);
  if (outcome.kind != Outcome::Kind::OutOfKeys) {
    state.SkipWithError("the program left the wait");
    return;
  }
  state.counters["bytes"] = benchmark::Counter(
      static_cast<double>(stack.bytesWritten() - bytesAtStart), benchmark::Counter::kAvgIterations);
}

void BM_HighlightMoveInTheAnalysisMenu(benchmark::State& state) {
  pressKeys(state, analysis::nm2AnlMain, "DEMO\r", {kDown});
}
BENCHMARK(BM_HighlightMoveInTheAnalysisMenu)->Unit(benchmark::kMicrosecond);

void BM_HighlightMoveInTheCentralMenu(benchmark::State& state) {
  pressKeys(state, menu::numoMain, "", {kDown});
}
BENCHMARK(BM_HighlightMoveInTheCentralMenu)->Unit(benchmark::kMicrosecond);

void BM_HighlightMoveInTheUtilitiesMenu(benchmark::State& state) {
  pressKeys(state, utilities::nm2CnfMain, "", {kDown});
}
BENCHMARK(BM_HighlightMoveInTheUtilitiesMenu)->Unit(benchmark::kMicrosecond);

// The start date of the analysis one day on and back.
void BM_DayStepInTheDateEditor(benchmark::State& state) {
  pressKeys(state, analysis::nm2AnlMain, "DEMO\r2", {kUp, kDown});
}
BENCHMARK(BM_DayStepInTheDateEditor)->Unit(benchmark::kMicrosecond);

}  // namespace
