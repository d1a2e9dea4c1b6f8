// The range-of-days report over the demo's whole year on the screen, with
// each screen it shows written for the terminal: from the answer to the
// printer question to the end, the two pauses answered at once. Time per
// report; bytes to the terminal per report (counter "bytes").
#include <benchmark/benchmark.h>

#include "analysis_session.hpp"

namespace {

void BM_RangeReportWholeYearToTheTerminal(benchmark::State& state) {
  bench::AnalysisSession session;
  const std::size_t bytesAtStart = session.stack.bytesWritten();
  for (auto _ : state) {
    session.stack.type("n  ");  // not on the printer, then the two pauses
    if (!session.run([](analysis::Nm2Anl& anl) { anl.rangeReport(); })) {
      state.SkipWithError("the report did not end");
      return;
    }
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(session.stack.bytesWritten() - bytesAtStart),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RangeReportWholeYearToTheTerminal)->Unit(benchmark::kMicrosecond);

}  // namespace
