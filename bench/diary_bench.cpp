// The diary's two figures on the demo's year of entries (ALEX's journal of
// about 7,800 records, 1.25 MB): a change of a day, from the lock to both
// files written with their fsyncs (the journal and the data file read anew,
// the entry added, the day computed, both encoded and written); and the
// day's screen, from the files read to the frame written for the terminal,
// and its totals beside the requirements.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "diary/entry_edits.hpp"
#include "diary_session.hpp"

namespace {

namespace fs = std::filesystem;
namespace journal = formats::journal;

journal::FoodEntry aBanana() {
  journal::FoodEntry banana{
      "Bananas, raw", false, journal::AmountUnit::Servings, 1000, 118'000, {}, 9040};
  banana.perServing[formats::kCaloriesEatenField] = 105'020;
  return banana;
}

// Food after food, as a person puts in a meal: each change finds the
// journal as this program wrote it, so it is not decoded again. The banana
// is taken out again untimed, so that the day stays as it was.
void BM_DiaryAddEntryComputeAndWrite(benchmark::State& state) {
  bench::DiarySession session;
  const diary::DayEdit addBanana = diary::addingEntry(aBanana());
  const std::size_t added = session.din.readDay().day.entries.size();
  const diary::DayEdit removeBanana = diary::removingEntry({added, aBanana()});
  for (auto _ : state) {
    diary::ChangeOutcome outcome;
    session.run([&](diary::Nm2Din& din) { outcome = din.changeDay(addBanana); });
    state.PauseTiming();
    diary::ChangeOutcome removed;
    session.run([&](diary::Nm2Din& din) { removed = din.changeDay(removeBanana); });
    state.ResumeTiming();
    if (outcome.result != diary::ChangeResult::Written ||
        removed.result != diary::ChangeResult::Written) {
      state.SkipWithError("the change was not written");
      return;
    }
  }
}
BENCHMARK(BM_DiaryAddEntryComputeAndWrite)->Unit(benchmark::kMillisecond);

// The first change after another program changed the journal: it is
// decoded whole before the day is changed.
void BM_DiaryAddEntryAfterAnotherProgram(benchmark::State& state) {
  bench::DiarySession session;
  const fs::path journalPath = session.peopleFile("ALEX.JRN");
  const fs::path keptJournal = session.demo.path() / "ALEX.JRN.kept";
  fs::copy_file(journalPath, keptJournal);
  const diary::DayEdit addBanana = diary::addingEntry(aBanana());
  for (auto _ : state) {
    diary::ChangeOutcome outcome;
    session.run([&](diary::Nm2Din& din) { outcome = din.changeDay(addBanana); });
    if (outcome.result != diary::ChangeResult::Written) {
      state.SkipWithError("the change was not written");
      return;
    }
    // The journal as the other program left it: not what this one wrote.
    state.PauseTiming();
    fs::copy_file(keptJournal, journalPath, fs::copy_options::overwrite_existing);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DiaryAddEntryAfterAnotherProgram)->Unit(benchmark::kMillisecond);

// The terminal is written only what changed: the same screen again costs
// the drawing, not the bytes.
void BM_DiaryDaysScreen(benchmark::State& state) {
  bench::DiarySession session;
  for (auto _ : state) {
    session.stack.type("\r");  // the screen, then Enter back
    if (!session.run([](diary::Nm2Din& din) { din.lookAtDay(); })) {
      state.SkipWithError("the day's screen did not end");
      return;
    }
  }
}
BENCHMARK(BM_DiaryDaysScreen)->Unit(benchmark::kMicrosecond);

void BM_DiaryDaysTotals(benchmark::State& state) {
  bench::DiarySession session;
  for (auto _ : state) {
    session.stack.type("tx\r");  // the totals, a key, then Enter back
    if (!session.run([](diary::Nm2Din& din) { din.lookAtDay(); })) {
      state.SkipWithError("the day's totals did not end");
      return;
    }
  }
}
BENCHMARK(BM_DiaryDaysTotals)->Unit(benchmark::kMicrosecond);

}  // namespace
