// The diary's work for one change of a day, on a year of entries (365 days
// of seven foods, two activities and a weight: 3,650 entries): reading the
// journal, recomputing the changed day, and encoding the journal and the
// data file that are then written whole; and the pieces of the way NM2-DIN
// keeps the journal, its bytes and the index of its days: the digest that
// tells the bytes read before, the whole file checked into an index, one
// day decoded from the bytes, one day put into them. The writes themselves
// (and the day's screen) are measured with the program.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "diary/bytes_digest.hpp"
#include "formats/journal_file.hpp"
#include "formats/journal_index.hpp"
#include "formats/person_data_file.hpp"
#include "nutrition/day_record.hpp"

namespace {

namespace journal = formats::journal;
namespace person_data = formats::person_data;

constexpr int kYear = 1990;
constexpr int kFoodsPerDay = 7;
const journal::DayHeader kHeader{1800, journal::RestingSource::Rda, 2500, 1300};

journal::FoodEntry foodOf(int day, int i) {
  journal::FoodEntry food{"Food number " + std::to_string(i),
                          i % 3 == 0,
                          journal::AmountUnit::Servings,
                          1000 + 250 * (day % 4),
                          0,
                          {}};
  for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
    food.perServing[field] = 1000 * (field + i) + day;
  }
  return food;
}

journal::Journal yearOfEntries() {
  journal::Journal j;
  j.year = kYear;
  for (int day = 1; day <= journal::daysInYear(kYear); ++day) {
    journal::Day d{day, kHeader, {}};
    for (int i = 0; i < kFoodsPerDay; ++i) {
      d.entries.emplace_back(foodOf(day, i));
    }
    d.entries.emplace_back(journal::ActivityEntry{"Walking, 3 mph", 3500, 45000});
    d.entries.emplace_back(journal::ActivityEntry{"Cycling, 12-14 mph, moderate", 8000, 30000});
    d.entries.emplace_back(journal::WeightEntry{180000 - 10 * day});
    j.days.push_back(std::move(d));
  }
  return j;
}

std::vector<std::uint8_t> encodeDataFile(const std::vector<person_data::FieldRecord>& days) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(person_data::kRecordLength) * person_data::kVersionRecord);
  for (const auto& record : days) {
    const auto encoded = record.encode();
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return bytes;
}

void BM_DecodeYearJournal(benchmark::State& state) {
  const auto bytes = journal::encodeJournal(yearOfEntries());
  for (auto _ : state) {
    auto decoded = journal::decodeJournal(bytes);
    benchmark::DoNotOptimize(decoded.days.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeYearJournal)->Unit(benchmark::kMicrosecond);

// An entry added to day 200: the day recomputed and put back.
void BM_RecomputeChangedDay(benchmark::State& state) {
  journal::Journal j = yearOfEntries();
  const person_data::FieldRecord before;
  for (auto _ : state) {
    journal::Day day = *journal::findDay(j, 200);
    day.entries.emplace_back(foodOf(200, 8));
    const nutrition::DayResult result = nutrition::computeDay(day, before);
    benchmark::DoNotOptimize(result.record.field.data());
    journal::putDay(j, std::move(day));
    state.PauseTiming();
    j = yearOfEntries();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RecomputeChangedDay)->Unit(benchmark::kMicrosecond);

// The two files of a change, encoded whole for writing.
void BM_EncodeJournalAndDataFile(benchmark::State& state) {
  const journal::Journal j = yearOfEntries();
  std::vector<person_data::FieldRecord> days(person_data::kVersionRecord);
  for (auto _ : state) {
    auto journalBytes = journal::encodeJournal(j);
    auto dataBytes = encodeDataFile(days);
    benchmark::DoNotOptimize(journalBytes.data());
    benchmark::DoNotOptimize(dataBytes.data());
  }
}
BENCHMARK(BM_EncodeJournalAndDataFile)->Unit(benchmark::kMicrosecond);

// Everything of one change but the disk: read the journal, change and
// recompute the day, encode both files.
void BM_WholeChangeInMemory(benchmark::State& state) {
  const auto stored = journal::encodeJournal(yearOfEntries());
  std::vector<person_data::FieldRecord> days(person_data::kVersionRecord);
  for (auto _ : state) {
    journal::Journal j = journal::decodeJournal(stored);
    journal::Day day = *journal::findDay(j, 200);
    day.entries.emplace_back(foodOf(200, 8));
    days[200 - 1] = nutrition::computeDay(day, days[200 - 1]).record;
    journal::putDay(j, std::move(day));
    auto journalBytes = journal::encodeJournal(j);
    auto dataBytes = encodeDataFile(days);
    benchmark::DoNotOptimize(journalBytes.data());
    benchmark::DoNotOptimize(dataBytes.data());
  }
}
BENCHMARK(BM_WholeChangeInMemory)->Unit(benchmark::kMicrosecond);

void BM_DigestOfYearJournal(benchmark::State& state) {
  const auto bytes = journal::encodeJournal(yearOfEntries());
  for (auto _ : state) {
    benchmark::DoNotOptimize(diary::digestOf(bytes));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DigestOfYearJournal)->Unit(benchmark::kMicrosecond);

// Every record checked as the whole decoding checks it, only where each
// day stands kept: the journal another program changed.
void BM_IndexYearJournal(benchmark::State& state) {
  const auto bytes = journal::encodeJournal(yearOfEntries());
  for (auto _ : state) {
    auto index = journal::indexJournal(bytes);
    benchmark::DoNotOptimize(index.days.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_IndexYearJournal)->Unit(benchmark::kMicrosecond);

void BM_DecodeOneDayOfYearJournal(benchmark::State& state) {
  const auto bytes = journal::encodeJournal(yearOfEntries());
  const journal::JournalIndex index = journal::indexJournal(bytes);
  for (auto _ : state) {
    auto day = journal::decodeDay(bytes, index, 200);
    benchmark::DoNotOptimize(day->entries.data());
  }
}
BENCHMARK(BM_DecodeOneDayOfYearJournal)->Unit(benchmark::kMicrosecond);

// An entry added to day 200 in the bytes, and taken out again: two changes
// an iteration, each moving the records of the 165 days after it.
void BM_PutDayInPlaceAndBack(benchmark::State& state) {
  const journal::Journal j = yearOfEntries();
  std::vector<std::uint8_t> bytes = journal::encodeJournal(j);
  bytes.reserve(bytes.size() + journal::kRecordLength);
  journal::JournalIndex index = journal::indexOf(j);
  const journal::Day original = *journal::findDay(j, 200);
  journal::Day added = original;
  added.entries.emplace_back(foodOf(200, 8));
  for (auto _ : state) {
    index = journal::putDayInPlace(bytes, index, added, kYear);
    index = journal::putDayInPlace(bytes, index, original, kYear);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_PutDayInPlaceAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace
