// Fuzzes the reader of the diary journal with arbitrary bytes: it either
// refuses them as a damaged file or gives a journal that writes back to
// bytes reading as the same journal, and whose every day computes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/file_damage.hpp"
#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"
#include "fuzz/support/fuzz_check.hpp"
#include "nutrition/day_record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  namespace journal = formats::journal;
  journal::Journal read;
  try {
    read = journal::decodeJournal(std::span<const std::uint8_t>(data, size));
  } catch (const formats::DamagedFile&) {
    return 0;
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
