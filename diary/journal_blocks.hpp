// The journal read through a record channel in blocks of whole records,
// into bytes that have room for more: the diary's change works in them and
// writes them back, so that a change holds one copy of the file (a whole
// read gives bytes of the file's size exactly, and the day's new records
// would need a second).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc.hpp"

namespace diary {

// The channel the journal is read on.
inline constexpr int kJournalChannel = 2;

// The first `size` bytes of the file at `dosPath`, with room for
// `roomBytes` more; nothing when the file could not be opened (the error
// trap has had the error). Bytes the file no longer holds read as zeros,
// which no journal holds.
std::optional<std::vector<std::uint8_t>> readInBlocks(platform::Pc& pc, const std::string& dosPath,
                                                      std::size_t size, std::size_t roomBytes);

}  // namespace diary
