#include "diary/journal_cache.hpp"

#include <algorithm>
#include <utility>

namespace diary {

formats::journal::Journal JournalCache::take(std::span<const std::uint8_t> bytes) {
  if (journal_ && std::equal(bytes.begin(), bytes.end(), bytes_.begin(), bytes_.end())) {
    formats::journal::Journal kept = std::move(*journal_);
    journal_.reset();
    return kept;
  }
  journal_.reset();
  return formats::journal::decodeJournal(bytes);
}

void JournalCache::keep(std::vector<std::uint8_t> bytes, formats::journal::Journal journal) {
  bytes_ = std::move(bytes);
  journal_ = std::move(journal);
}

}  // namespace diary
