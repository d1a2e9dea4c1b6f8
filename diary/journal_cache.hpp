// The journal decoded last, kept with the bytes it was decoded from, so
// that reading the same bytes again costs a comparison instead of a decode
// (a year of entries takes about a millisecond to decode, ten times what
// the day's screen may take). Only a journal read whole is kept; whoever
// takes it gives it back with the bytes it now stands for, or leaves the
// cache empty.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/journal_file.hpp"

namespace diary {

class JournalCache {
 public:
  // The journal of `bytes`: the one kept, taken out of the cache, when the
  // bytes are the same; else decoded. Throws DamagedFile.
  formats::journal::Journal take(std::span<const std::uint8_t> bytes);
  // Keeps `journal` as what `bytes` decode to.
  void keep(std::vector<std::uint8_t> bytes, formats::journal::Journal journal);

 private:
  std::vector<std::uint8_t> bytes_;
  std::optional<formats::journal::Journal> journal_;
};

}  // namespace diary
