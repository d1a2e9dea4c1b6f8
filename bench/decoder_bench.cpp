// The input decoder: typed text, cursor and function keys with modifiers,
// and the same input fed one byte at a time (split reads).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/input_decoder.hpp"

namespace {

using platform::TimePoint;
using platform::terminal::DecodedInput;
using platform::terminal::InputDecoder;

const std::string kMixedInput = [] {
  std::string input;
  for (int i = 0; i < 64; ++i) {
    input += "hello";
    input += "\x1b[A\x1b[1;5D\x1bOP\x1b[24;5~\r\x7f";
    input += "\xc3\xa9";
  }
  return input;
}();

void BM_DecodeMixedInput(benchmark::State& state) {
  InputDecoder decoder;
  DecodedInput out;
  for (auto _ : state) {
    out.keys.clear();
    decoder.feed(kMixedInput, TimePoint{}, out);
    benchmark::DoNotOptimize(out.keys.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kMixedInput.size()));
}
BENCHMARK(BM_DecodeMixedInput);

void BM_DecodeByteByByte(benchmark::State& state) {
  InputDecoder decoder;
  DecodedInput out;
  for (auto _ : state) {
    out.keys.clear();
    for (const char byte : kMixedInput) decoder.feed(std::string_view(&byte, 1), TimePoint{}, out);
    benchmark::DoNotOptimize(out.keys.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kMixedInput.size()));
}
BENCHMARK(BM_DecodeByteByByte);

void BM_DecodeKittyKeys(benchmark::State& state) {
  std::string input;
  for (int i = 0; i < 64; ++i) input += "\x1b[97;129;97u\x1b[57419;129u\x1b[1;129A";
  InputDecoder decoder;
  decoder.setKittyKeyboard(true);
  DecodedInput out;
  for (auto _ : state) {
    out.keys.clear();
    decoder.feed(input, TimePoint{}, out);
    benchmark::DoNotOptimize(out.keys.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_DecodeKittyKeys);

}  // namespace
