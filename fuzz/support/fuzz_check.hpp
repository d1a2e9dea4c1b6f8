// What a fuzz target demands of a run beyond "no crash": a property that
// fails is reported with its text and ends the target as a crash would, so
// that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz_support {

inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", property);
  std::abort();
}

}  // namespace fuzz_support
