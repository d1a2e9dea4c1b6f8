// Where the input decoder's bytes come from: the terminal in the back end,
// a script of timed chunks in tests. readInput() is the one loop that
// waits for bytes, feeds them to the decoder and lets the ESC timeout run.
#pragma once

#include <string>

#include "platform/backend.hpp"
#include "platform/terminal/input_decoder.hpp"

namespace platform::terminal {

struct ByteRead {
  std::string bytes;         // empty when the deadline passed first
  bool interrupted = false;  // a signal needs the back end's attention
  bool closed = false;       // the terminal is gone (end of file, hang-up)
  bool hostReady = false;    // a descriptor the wait also watches is ready
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Waits until bytes arrive, `deadline` passes or a signal interrupts.
  virtual ByteRead read(TimePoint deadline) = 0;
  virtual TimePoint now() = 0;
};

// Why readInput() returned.
enum class InputStop { KeysArrived, RepliesArrived, Deadline, Interrupted, Closed, HostReady };

// Reads and decodes until a key or a reply has arrived (returning at once
// when one is decoded already), `deadline` has passed, a signal interrupted
// the wait, a descriptor the source also watches is ready or the terminal
// closed. Bytes already waiting are read even when the deadline has passed
// (a deadline of now polls).
InputStop readInput(ByteSource& source, InputDecoder& decoder, TimePoint deadline,
                    DecodedInput& out);

}  // namespace platform::terminal
