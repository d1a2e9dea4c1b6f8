// Fuzzes the terminal input decoder with bytes and the passage of time. The
// input is a script of steps, each opened by a control byte:
//   00-3F  the next 1-64 bytes arrive in one read
//   40-7F  time passes: (c - 40h) x 10 ms
//   80-BF  the kitty keyboard protocol is switched on or off
//   C0-FF  the back end asks for the cursor position
// Two decoders run the script: one gets each read as it comes, the other
// gets all the bytes of the same moment in one read. They must agree (a
// sequence split across reads is completed by the next bytes), every key
// comes from at least one byte, an extended key has a scan code, and once
// time has run past the longest timeout nothing is left waiting.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_check.hpp"
#include "platform/terminal/input_decoder.hpp"

namespace {

using fuzz_support::require;
using platform::TimePoint;
using platform::terminal::DecodedInput;
using platform::terminal::InputDecoder;

constexpr std::uint8_t kTimeStep = 0x40;
constexpr std::uint8_t kKittyToggle = 0x80;
constexpr std::uint8_t kCursorQuery = 0xC0;
constexpr std::chrono::milliseconds kTick{10};
constexpr std::chrono::seconds kPastEveryTimeout{2};

class Pair {
 public:
  void read(std::string_view bytes) {
    split_.feed(bytes, now_, splitOut_);
    joined_ += bytes;
    bytesFed_ += bytes.size();
  }
  void pass(std::chrono::milliseconds duration) {
    flush();
    now_ += duration;
    split_.advance(now_, splitOut_);
    whole_.advance(now_, wholeOut_);
  }
  void kitty() {
    flush();
    kittyOn_ = !kittyOn_;
    split_.setKittyKeyboard(kittyOn_);
    whole_.setKittyKeyboard(kittyOn_);
  }
  void cursorQuery() {
    flush();
    split_.expectCursorPosition();
    whole_.expectCursorPosition();
  }
  void finish() {
    pass(std::chrono::duration_cast<std::chrono::milliseconds>(kPastEveryTimeout));
    require(!split_.deadline() && !whole_.deadline(), "nothing waits past every timeout");
    require(splitOut_.keys == wholeOut_.keys, "split reads give the same keys");
    require(splitOut_.replies == wholeOut_.replies, "split reads give the same replies");
    require(splitOut_.keys.size() <= bytesFed_, "every key comes from a byte");
    for (const platform::KeyEvent& key : splitOut_.keys) {
      require(!key.isExtended() || key.scanCode != 0, "an extended key has a scan code");
    }
  }

 private:
  void flush() {
    if (joined_.empty()) return;
    whole_.feed(joined_, now_, wholeOut_);
    joined_.clear();
  }

  InputDecoder split_;
  InputDecoder whole_;
  DecodedInput splitOut_;
  DecodedInput wholeOut_;
  std::string joined_;
  std::size_t bytesFed_ = 0;
  bool kittyOn_ = false;
  TimePoint now_ = TimePoint{} + std::chrono::hours(1);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Pair decoders;
  std::size_t at = 0;
  while (at < size) {
    const std::uint8_t control = data[at++];
    if (control < kTimeStep) {
      const std::size_t length = std::min<std::size_t>(control + 1u, size - at);
      decoders.read({reinterpret_cast<const char*>(data + at), length});
      at += length;
    } else if (control < kKittyToggle) {
      decoders.pass(kTick * (control - kTimeStep));
    } else if (control < kCursorQuery) {
      decoders.kitty();
    } else {
      decoders.cursorQuery();
    }
  }
  decoders.finish();
  return 0;
}
