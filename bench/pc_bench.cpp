// The cost of the Pc's event servicing on the headless back end: a menu
// drawn anew (as the menus do on every pass) and a year of day records read
// through a record channel.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace {

namespace fs = std::filesystem;

void BM_MenuRedraw(benchmark::State& state) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(fs::temp_directory_path()));
  for (auto _ : state) {
    pc.color(7, 0);
    pc.cls();
    for (int row = 1; row <= 23; ++row) {
      pc.locate(row, 1);
      pc.color(row % 8, 0);
      pc.printLine("  " + std::to_string(row) + " - A menu item of typical length");
    }
    benchmark::DoNotOptimize(pc.textScreen().changeCount());
  }
}
BENCHMARK(BM_MenuRedraw);

void BM_ReadYearOfRecords(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "numolog-bench-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const fs::path dir(name.data());
  constexpr int kRecordLength = 60;
  constexpr int kRecords = 372;
  std::ofstream(dir / "PERSON.PRS", std::ios::binary)
      << std::string(static_cast<std::size_t>(kRecordLength * kRecords), '\x01');
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(dir));
  pc.open(1, "PERSON.PRS", kRecordLength);
  for (auto _ : state) {
    long sum = 0;
    for (long day = 1; day <= 366; ++day) sum += pc.getRecord(1, day)[0];
    benchmark::DoNotOptimize(sum);
  }
  pc.closeAll();
  fs::remove_all(dir);
}
BENCHMARK(BM_ReadYearOfRecords);

}  // namespace
