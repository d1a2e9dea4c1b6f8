// Fuzzes the reader of the diary journal with arbitrary bytes: it either
// refuses them as a damaged file or gives a journal that writes back to
// bytes reading as the same journal, and whose every day computes. The
// index of the days refuses the same bytes, and gives each day as the
// whole reading does.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/file_damage.hpp"
#include "formats/journal_file.hpp"
#include "formats/journal_index.hpp"
#include "formats/person_data_file.hpp"
#include "fuzz/support/fuzz_check.hpp"
#include "nutrition/day_record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  namespace journal = formats::journal;
  const std::span<const std::uint8_t> bytes(data, size);
  journal::Journal read;
  try {
    read = journal::decodeJournal(bytes);
  } catch (const formats::DamagedFile&) {
    bool refused = false;
    try {
      static_cast<void>(journal::indexJournal(bytes));
    } catch (const formats::DamagedFile&) {
      refused = true;
    }
    require(refused, "the index refuses what the whole reading refuses");
    return 0;
  }
  const journal::JournalIndex index = journal::indexJournal(bytes);
  require(index == journal::indexOf(read), "the index stands where the days do");
  for (const journal::Day& day : read.days) {
    require(journal::decodeDay(bytes, index, day.number) == day, "a day decodes as read whole");
  }
  const auto written = journal::encodeJournal(read);
  require(written.size() == size, "a journal read writes back to as many records");
  require(journal::decodeJournal(written) == read, "a journal read writes back to itself");
  for (const journal::Day& day : read.days) {
    const auto result = nutrition::computeDay(day, formats::person_data::FieldRecord{});
    require(!result.activitiesBeyondDay, "a journal read has no day beyond 24 hours");
  }
  return 0;
}
