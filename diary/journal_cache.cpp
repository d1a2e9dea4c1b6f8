#include "diary/journal_cache.hpp"

#include <utility>

namespace diary {

const formats::journal::JournalIndex& JournalCache::indexOf(std::span<const std::uint8_t> bytes) {
  BytesDigest digest = digestOf(bytes);
  if (kept_ && kept_->digest == digest) return kept_->index;
  kept_.reset();
  formats::journal::JournalIndex index = formats::journal::indexJournal(bytes);
  kept_ = Kept{digest, std::move(index)};
  return kept_->index;
}

void JournalCache::keep(std::span<const std::uint8_t> bytes, formats::journal::JournalIndex index) {
  kept_ = Kept{digestOf(bytes), std::move(index)};
}

}  // namespace diary
