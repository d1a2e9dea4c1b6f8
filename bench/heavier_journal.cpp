// heavier_journal: makes a diary journal heavier for the memory figures of
// NM2-DIN (measure.sh): each day's foods are eaten again, day after day in
// turn, until the journal holds RECORDS records. The data file's day
// records are left as they were; the diary's screens and changes do not
// compare them with the journal.
//
//   heavier_journal JOURNAL RECORDS
#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>
#include <variant>

#include "formats/journal_file.hpp"
#include "platform/host/whole_file_writes.hpp"
#include "tools/diary_file_reads.hpp"

namespace {

namespace journal = formats::journal;

std::size_t recordsOf(const journal::Journal& kept) {
  std::size_t records = 0;
  for (const journal::Day& day : kept.days) records += 1 + day.entries.size();
  return records;
}

// The day's first food not yet eaten again `round` times, put at its end.
bool eatAgain(journal::Day& day, std::size_t round) {
  std::size_t foods = 0;
  for (const journal::Entry& entry : day.entries) {
    if (std::holds_alternative<journal::FoodEntry>(entry)) ++foods;
  }
  if (foods == 0) return false;
  std::size_t wanted = round % foods;
  for (const journal::Entry& entry : day.entries) {
    if (std::holds_alternative<journal::FoodEntry>(entry) && wanted-- == 0) {
      day.entries.push_back(journal::Entry(entry));
      return true;
    }
  }
  return false;
}

void makeHeavier(journal::Journal& kept, std::size_t records) {
  std::size_t have = recordsOf(kept);
  for (std::size_t round = 0; have < records; ++round) {
    bool added = false;
    for (journal::Day& day : kept.days) {
      if (have == records) break;
      if (eatAgain(day, round)) {
        ++have;
        added = true;
      }
    }
    if (!added) throw std::invalid_argument("the journal has no foods to eat again");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: heavier_journal JOURNAL RECORDS\n", stderr);
    return 2;
  }
  const std::string_view count(argv[2]);
  std::size_t records = 0;
  if (std::from_chars(count.data(), count.data() + count.size(), records).ec != std::errc{}) {
    std::fputs("heavier_journal: RECORDS is not a number\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path path(argv[1]);
    journal::Journal kept =
        journal::decodeJournal(tools::readDiaryFile(path, tools::journalLimitBytes()));
    makeHeavier(kept, records);
    const auto written = platform::host::writeWholeFile(path, journal::encodeJournal(kept),
                                                        platform::host::Existing::Replace);
    if (!written.ok()) {
      std::fprintf(stderr, "heavier_journal: %s is not written\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "heavier_journal: %s\n", error.what());
    return 1;
  }
  return 0;
}
