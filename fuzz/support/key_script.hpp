// Bytes of a fuzzer input as keys for the headless back end: 00-7F the
// character typed (Ctrl-C, Enter and Escape included), 80-FF a named key
// (the cursor keys, PgUp, PgDn, F1-F12 ...), with Shift when bit 5 is set
// and Ctrl when bit 6 is set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/headless/headless_backend.hpp"

namespace fuzz_support {

// At most this many keys are scripted, so that every run is short.
inline constexpr std::size_t kMaxScriptedKeys = 512;

void scriptKeys(platform::headless::HeadlessBackend& backend, std::span<const std::uint8_t> keys);

}  // namespace fuzz_support
