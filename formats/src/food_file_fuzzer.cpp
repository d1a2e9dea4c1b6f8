// Fuzzes the food file reader: any bytes give a file or a named problem,
// never a crash, and a file that was read writes back to the same bytes
// but for the blanks and trailing text of its fields.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/food_file.hpp"
#include "fuzz/support/fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  const auto reading = formats::food::decodeFoodFile(std::span(data, size));
  if (!reading.file) {
    require(!reading.detail.empty(), "a file that cannot be read names why");
    return 0;
  }
  // Names with trailing blanks or zero bytes inside come back trimmed, so the
  // bytes may differ; what they decode to may not.
  const auto again = formats::food::decodeFoodFile(formats::food::encodeFoodFile(*reading.file));
  require(again.file.has_value(), "a file written from a file read reads again");
  require(*again.file == *reading.file, "a file read, written and read again is the same");
  return 0;
}
