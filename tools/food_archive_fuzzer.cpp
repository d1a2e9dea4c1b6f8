// Fuzzes the reading of the release-24 archive: a zip (central directory,
// stored and deflated entries, CRC-32) of XML food files. Any bytes give the
// database's foods or a DataError naming the problem; nothing else escapes,
// nothing crashes, and no food read has values beyond what was given.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_check.hpp"
#include "tools/sr24_archive.hpp"
#include "tools/tool_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::require;
  try {
    const auto database =
        tools::readSr24Archive(std::vector<std::uint8_t>(data, data + size), "fuzz.jar");
    for (const auto& food : database.foods) {
      require(food.number > 0, "every food read has a number");
      for (const auto& measure : food.measures) {
        require(measure.gramsMilli > 0 && measure.amountMilli > 0,
                "every measure kept has an amount and a weight");
      }
    }
  } catch (const tools::DataError& error) {
    require(error.what()[0] != '\0', "a refused archive is named");
  }
  return 0;
}
