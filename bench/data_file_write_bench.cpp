// A day's values written by the utilities (item 7): under the installation
// lock, the data file and the journal read whole, the year rule, the data
// file written whole under a temporary name, synced and renamed, the
// directory synced. Time per write, on the demo installation's disk.
#include <benchmark/benchmark.h>

#include "common/common_module.hpp"
#include "tool_installation.hpp"
#include "platform/headless/headless_backend.hpp"
#include "utilities/nm2_cnf.hpp"

namespace {

void BM_DataFileWriteOfADay(benchmark::State& state) {
  const bench::DemoInstallation demo;
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(demo.path()));
  common::CommonModule module(pc, common::ProgramKind::CentralMenu);
  utilities::Nm2Cnf cnf(module);
  platform::headless::run(pc, [&](platform::Pc&) { cnf.startUp(); });
  const common::EnteredDate day{74, {3, 15, bench::kDemoYear}, " 15 MAR 1990"};
  formats::person_data::FieldRecord values;
  std::int16_t calories = 2000;
  for (auto _ : state) {
    values.field[4] = ++calories;
    bool written = false;
    platform::headless::run(pc, [&](platform::Pc&) {
      written = cnf.writeUnderLock([&] { return cnf.writeDay("ALEX", day, values); });
    });
    if (!written) {
      state.SkipWithError(("the write failed: " + cnf.menuMessage).c_str());
      return;
    }
  }
}
BENCHMARK(BM_DataFileWriteOfADay)->Unit(benchmark::kMillisecond);

}  // namespace
