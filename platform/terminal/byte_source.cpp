#include "platform/terminal/byte_source.hpp"

#include <algorithm>

namespace platform::terminal {

InputStop readInput(ByteSource& source, InputDecoder& decoder, TimePoint deadline,
                    DecodedInput& out) {
  // What is waiting already is read even when the deadline has passed.
  bool looked = false;
  while (true) {
    const TimePoint now = source.now();
    decoder.advance(now, out);
    if (!out.keys.empty()) return InputStop::KeysArrived;
    if (!out.replies.empty()) return InputStop::RepliesArrived;
    if (now >= deadline && looked) return InputStop::Deadline;
    looked = true;
    // Wake for the ESC timeout too, so that a lone ESC is not held back
    // until the caller's deadline.
    TimePoint wake = deadline;
    if (const auto due = decoder.deadline()) wake = std::min(wake, *due);
    ByteRead got = source.read(wake);
    if (!got.bytes.empty()) decoder.feed(got.bytes, source.now(), out);
    if (got.closed) return InputStop::Closed;
    if (got.interrupted || got.hostReady) {
      if (!out.keys.empty()) return InputStop::KeysArrived;
      if (!out.replies.empty()) return InputStop::RepliesArrived;
      return got.interrupted ? InputStop::Interrupted : InputStop::HostReady;
    }
  }
}

}  // namespace platform::terminal
