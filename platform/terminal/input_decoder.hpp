// Turns the bytes a terminal sends into PC key events. Pure: bytes and the
// passage of time go in, key events and the replies to the back end's own
// queries come out; it does no I/O, so tests feed it strings and times.
//
// It knows the key sequences of xterm and VTE, kitty (its CSI u keys, and
// the lock state and numeric pad of its keyboard protocol when that is on),
// tmux and screen, rxvt and the Linux console (key_sequences.hpp). A lone
// ESC is the Escape key once nothing has followed it for kEscapeTimeout;
// a sequence split across reads is completed by the next bytes.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"
#include "platform/key_event.hpp"
#include "platform/terminal/terminal_reply.hpp"

namespace platform::terminal {

struct DecodedInput {
  std::vector<KeyEvent> keys;
  std::vector<TerminalReply> replies;
  // The lock state the latest kitty protocol event told, including the
  // events of keys that are no PC keys (Shift alone, the lock keys).
  std::optional<LockState> locks;
};

class InputDecoder {
 public:
  // How long a lone ESC (or ESC and one more byte, or a part of a UTF-8
  // character) waits for the rest of a sequence.
  static constexpr std::chrono::milliseconds kEscapeTimeout{100};
  // How long a sequence that has begun (ESC [ 1 ;) waits for its end.
  static constexpr std::chrono::milliseconds kSequenceTimeout{500};
  // Longer key sequences and strings are garbage and are dropped.
  static constexpr std::size_t kMaxSequence_bytes = 64;
  static constexpr std::size_t kMaxString_bytes = 4096;

  // The kitty keyboard protocol is on: every key carries the lock state,
  // and the keys of the numeric pad have numbers of their own.
  void setKittyKeyboard(bool on) { kittyKeyboard_ = on; }
  // The back end asked for the cursor position: the next CSI row ; column R
  // is that reply (otherwise it is F3 with modifiers, as xterm sends it).
  void expectCursorPosition() { ++cursorReportsExpected_; }

  // Decodes what the bytes complete; an unfinished sequence waits.
  void feed(std::string_view bytes, TimePoint now, DecodedInput& out);
  // Resolves what has waited past its timeout at `now`.
  void advance(TimePoint now, DecodedInput& out);
  // When advance() has something to resolve; nullopt when nothing waits.
  std::optional<TimePoint> deadline() const;

 private:
  enum class Status { Complete, Incomplete, Broken };
  struct Parsed {
    explicit Parsed(Status s, std::size_t n = 0, std::optional<KeyEvent> k = std::nullopt)
        : status(s), length(n), key(k) {}
    Parsed(Status s, std::size_t n, TerminalReply r) : status(s), length(n), reply(std::move(r)) {}
    Status status = Status::Broken;
    std::size_t length = 0;  // bytes taken (Complete, Broken)
    std::optional<KeyEvent> key;
    std::optional<TerminalReply> reply;
    std::optional<LockState> locks;
    bool fromSequence = false;  // the key came from an escape sequence
  };
  struct Fields;

  Parsed unfinished(std::size_t length, bool timedOut);
  // The rest of a sequence or string that was too long: how many bytes of
  // `in` it takes (discard_ stays set while it may go on past them).
  std::size_t skipDiscarded(std::string_view in, bool timedOut);
  void decode(bool timedOut, DecodedInput& out);
  Parsed parseOne(std::string_view in, bool timedOut);
  Parsed parseEscape(std::string_view in, bool timedOut);
  Parsed parseCsi(std::string_view in, bool timedOut);
  Parsed parseSs3(std::string_view in, bool timedOut);
  Parsed parseString(std::string_view in, bool timedOut);
  Parsed parseUtf8(std::string_view in, bool timedOut) const;
  Parsed interpretCsi(const Fields& fields, char marker, char final, std::size_t length);
  std::optional<KeyEvent> sequenceKey(NamedKey key, KeyModifiers implied, int modifierParameter,
                                      bool numericPad) const;
  std::optional<KeyEvent> codeKey(const Fields& fields) const;

  std::string pending_;
  TimePoint lastInput_{};
  bool kittyKeyboard_ = false;
  int cursorReportsExpected_ = 0;
  bool altPrefix_ = false;  // while parsing the sequence after ESC ESC
  // A sequence or string went past its limit: its rest is dropped too.
  enum class Discard { None, Sequence, String };
  Discard discard_ = Discard::None;
};

}  // namespace platform::terminal
