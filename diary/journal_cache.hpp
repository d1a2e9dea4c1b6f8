// Where the days stand in the journal read or written last, kept with the
// digest of its bytes, so that reading the same bytes again costs a digest
// (about 0.05 ms for a year of entries) instead of checking every record
// (most of a millisecond, what the day's screen may take in all). Neither
// the bytes nor any entry is kept: a day is decoded from the bytes read
// when it is asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "diary/bytes_digest.hpp"
#include "formats/journal_index.hpp"

namespace diary {

class JournalCache {
 public:
  // The index of `bytes`: the one kept when they are the bytes it was made
  // of, else one made anew, which is kept. Throws DamagedFile, keeping
  // nothing.
  const formats::journal::JournalIndex& indexOf(std::span<const std::uint8_t> bytes);
  // Keeps `index` as the index of `bytes` (the journal as written).
  void keep(std::span<const std::uint8_t> bytes, formats::journal::JournalIndex index);

 private:
  struct Kept {
    BytesDigest digest;
    formats::journal::JournalIndex index;
  };
  std::optional<Kept> kept_;
};

}  // namespace diary
