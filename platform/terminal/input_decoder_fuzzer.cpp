// Fuzzes the input decoder. The first byte chooses the kitty keyboard
// protocol, an expected cursor report and the size of the pieces the rest
// is fed in (20 ms apart, so that no timeout runs out between them). The
// decoder must give the same keys and replies as for the whole input fed at
// once, leave nothing waiting once its timeouts have run out, and give no
// extended key without a scan code.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/fuzz_check.hpp"
#include "platform/terminal/input_decoder.hpp"

namespace {

using fuzz_support::require;
using platform::TimePoint;
using platform::terminal::DecodedInput;
using platform::terminal::InputDecoder;

constexpr std::uint8_t kKittyBit = 0x01;
constexpr std::uint8_t kCursorReportBit = 0x02;
constexpr int kPieceShift = 2;
constexpr std::uint8_t kPieceMask = 0x0F;
constexpr std::chrono::milliseconds kPieceGap{20};

InputDecoder decoderFor(std::uint8_t flags) {
  InputDecoder decoder;
  decoder.setKittyKeyboard((flags & kKittyBit) != 0);
  if ((flags & kCursorReportBit) != 0) decoder.expectCursorPosition();
  return decoder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t piece = 1 + ((flags >> kPieceShift) & kPieceMask);

  InputDecoder pieces = decoderFor(flags);
  DecodedInput piecesOut;
  TimePoint last{};
  for (std::size_t at = 0; at < input.size(); at += piece) {
    last = TimePoint{} + kPieceGap * static_cast<int>(at / piece);
    pieces.feed(input.substr(at, std::min(piece, input.size() - at)), last, piecesOut);
  }
  // The whole input at once, at the time the last piece came.
  InputDecoder whole = decoderFor(flags);
  DecodedInput wholeOut;
  whole.feed(input, last, wholeOut);

  const TimePoint later = last + InputDecoder::kSequenceTimeout + InputDecoder::kEscapeTimeout;
  whole.advance(later, wholeOut);
  pieces.advance(later, piecesOut);

  require(!whole.deadline() && !pieces.deadline(), "nothing waits once the timeouts ran out");
  require(wholeOut.keys == piecesOut.keys, "the same keys however the input is cut");
  require(wholeOut.replies == piecesOut.replies, "the same replies however the input is cut");
  for (const platform::KeyEvent& key : piecesOut.keys) {
    require(!key.isExtended() || key.scanCode != 0, "an extended key has a scan code");
  }
  return 0;
}
