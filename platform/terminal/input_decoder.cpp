#include "platform/terminal/input_decoder.hpp"

#include <algorithm>
#include <charconv>

#include "platform/cp437.hpp"
#include "platform/terminal/key_sequences.hpp"

namespace platform::terminal {
namespace {

constexpr char kEsc = '\x1B';
constexpr char kBel = '\x07';
constexpr unsigned char kNul = 0x00;
constexpr unsigned char kDel = 0x7F;
constexpr int kAbsent = -1;

// The ECMA-48 byte classes of a control sequence.
bool isParameterByte(char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool isIntermediateByte(char c) {
  return c >= 0x20 && c <= 0x2F;
}
bool isFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}
// rxvt ends Shift forms with "$", which ECMA-48 counts as an intermediate.
bool endsSequence(char c) {
  return isFinalByte(c) || c == '$';
}

bool isCursorPadKey(NamedKey key) {
  switch (key) {
    case NamedKey::Up:
    case NamedKey::Down:
    case NamedKey::Left:
    case NamedKey::Right:
    case NamedKey::PgUp:
    case NamedKey::PgDn:
    case NamedKey::Home:
    case NamedKey::End:
    case NamedKey::Insert:
    case NamedKey::Delete:
      return true;
    default:
      return false;
  }
}

// The key of a single byte outside any sequence, as typed on the PC
// keyboard (its scan code, Shift for capitals, Ctrl for control codes).
std::optional<KeyEvent> byteKey(unsigned char byte) {
  switch (byte) {
    case kNul:
      return std::nullopt;  // Ctrl-Space and Ctrl-@: no PC character
    case kDel:
      return keyFor(NamedKey::Backspace);
    default:
      return typedKey(byte);
  }
}

std::optional<KeyEvent> codePointKey(char32_t codePoint) {
  if (codePoint < 0x80) return byteKey(static_cast<unsigned char>(codePoint));
  const auto byte = unicodeToCp437(codePoint);
  if (!byte) return std::nullopt;
  return typedKey(*byte);
}

}  // namespace

// The parameters of a control sequence: fields separated by ";", each of
// sub-fields separated by ":"; an empty one is kAbsent.
struct InputDecoder::Fields {
  std::vector<std::vector<int>> values;

  static Fields parse(std::string_view text) {
    Fields fields;
    fields.values.emplace_back();
    std::size_t at = 0;
    while (true) {
      const std::size_t end = text.find_first_of(";:", at);
      const std::string_view item = text.substr(at, end == std::string_view::npos ? end : end - at);
      int value = kAbsent;
      if (!item.empty()) {
        int parsed = 0;
        const auto [ptr, error] = std::from_chars(item.data(), item.data() + item.size(), parsed);
        if (error == std::errc{} && ptr == item.data() + item.size()) value = parsed;
      }
      fields.values.back().push_back(value);
      if (end == std::string_view::npos) break;
      if (text[end] == ';') fields.values.emplace_back();
      at = end + 1;
    }
    return fields;
  }
  std::size_t size() const { return values.size(); }
  int get(std::size_t field, int absent, std::size_t sub = 0) const {
    if (field >= values.size() || sub >= values[field].size()) return absent;
    const int value = values[field][sub];
    return value == kAbsent ? absent : value;
  }
};

void InputDecoder::feed(std::string_view bytes, TimePoint now, DecodedInput& out) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  lastInput_ = now;
  decode(false, out);
}

void InputDecoder::advance(TimePoint now, DecodedInput& out) {
  const auto due = deadline();
  if (!due || now < *due) return;
  decode(true, out);
  discard_ = Discard::None;
}

std::optional<TimePoint> InputDecoder::deadline() const {
  if (pending_.empty()) {
    if (discard_ == Discard::None) return std::nullopt;
    return lastInput_ + std::chrono::milliseconds(kSequenceTimeout);
  }
  return lastInput_ + (pending_.size() <= 2 ? std::chrono::milliseconds(kEscapeTimeout)
                                            : std::chrono::milliseconds(kSequenceTimeout));
}

void InputDecoder::decode(bool timedOut, DecodedInput& out) {
  const std::string_view all = pending_;
  std::size_t at = 0;
  while (at < all.size()) {
    if (discard_ != Discard::None) {
      at += skipDiscarded(all.substr(at), timedOut);
      if (discard_ != Discard::None) break;  // the rest comes later
      continue;
    }
    Parsed parsed = parseOne(all.substr(at), timedOut);
    if (parsed.status == Status::Incomplete) break;
    at += parsed.length;
    if (parsed.key) out.keys.push_back(*parsed.key);
    if (parsed.reply) out.replies.push_back(std::move(*parsed.reply));
    if (parsed.key && parsed.key->numLock) {
      out.locks = LockState{parsed.key->numLock, parsed.key->capsLock};
    } else if (parsed.locks) {
      out.locks = parsed.locks;
    }
  }
  pending_.erase(0, at);
}

InputDecoder::Parsed InputDecoder::parseOne(std::string_view in, bool timedOut) {
  const auto first = static_cast<unsigned char>(in[0]);
  if (in[0] == kEsc) return parseEscape(in, timedOut);
  if (first >= 0x80) return parseUtf8(in, timedOut);
  return Parsed{Status::Complete, 1, byteKey(first)};
}

// A sequence without its final byte: too long at the limit, else waiting
// for more (or dropped once its time is up).
InputDecoder::Parsed InputDecoder::unfinished(std::size_t length, bool timedOut) {
  if (length >= kMaxSequence_bytes) {
    discard_ = Discard::Sequence;
    return Parsed{Status::Broken, length};
  }
  if (timedOut) return Parsed{Status::Broken, length};
  return Parsed{Status::Incomplete};
}

std::size_t InputDecoder::skipDiscarded(std::string_view in, bool timedOut) {
  std::size_t at = 0;
  if (discard_ == Discard::Sequence) {
    while (at < in.size() && (isParameterByte(in[at]) || isIntermediateByte(in[at]))) ++at;
    if (at < in.size()) {
      if (endsSequence(in[at])) ++at;  // its final byte
      discard_ = Discard::None;
    } else if (timedOut) {
      discard_ = Discard::None;
    }
    return at;
  }
  for (; at < in.size(); ++at) {
    if (in[at] == kBel) {
      discard_ = Discard::None;
      return at + 1;
    }
    if (in[at] != kEsc) continue;
    if (at + 1 == in.size()) {
      // ESC last: ST, or the start of something else; the next bytes tell.
      if (timedOut) break;
      return at;
    }
    discard_ = Discard::None;
    return in[at + 1] == '\\' ? at + 2 : at;
  }
  if (timedOut) discard_ = Discard::None;
  return at;
}

// Pre: in[0] is ESC.
InputDecoder::Parsed InputDecoder::parseEscape(std::string_view in, bool timedOut) {
  Parsed escape{Status::Complete, 1, keyFor(NamedKey::Escape)};
  if (in.size() == 1) return timedOut ? escape : Parsed{Status::Incomplete};
  switch (in[1]) {
    case '[':
      return parseCsi(in, timedOut);
    case 'O':
      return parseSs3(in, timedOut);
    case 'P':  // DCS
    case ']':  // OSC
    case '_':  // APC
    case '^':  // PM
    case 'X':  // SOS
      return parseString(in, timedOut);
    case kEsc: {
      // rxvt sends Alt with a key as ESC and the key's sequence.
      // The key is built with Alt so that the PC table gives its Alt form.
      altPrefix_ = true;
      Parsed inner = parseEscape(in.substr(1), timedOut);
      altPrefix_ = false;
      if (inner.status == Status::Incomplete) return inner;
      if (inner.status == Status::Complete && inner.fromSequence) {
        ++inner.length;
        return inner;
      }
      return escape;
    }
    default:
      // ESC and a key typed quickly after it: Escape, then that key. Alt
      // with a letter, which some terminals send the same way, has no use
      // in our programs; type-ahead of Escape and a letter has.
      return escape;
  }
}

// Pre: in starts with ESC [.
InputDecoder::Parsed InputDecoder::parseCsi(std::string_view in, bool timedOut) {
  const Parsed escape{Status::Complete, 1, keyFor(NamedKey::Escape)};
  if (in.size() == 2) return timedOut ? escape : Parsed{Status::Incomplete};
  if (in[2] == '[') {
    if (in.size() == 3) return timedOut ? Parsed{Status::Broken, 3} : Parsed{Status::Incomplete};
    const auto found = findSequenceKey(Introducer::LinuxConsole, 1, in[3]);
    Parsed parsed{Status::Complete, 4};
    if (found) {
      parsed.key = sequenceKey(found->key, found->implied, 1, false);
      parsed.fromSequence = true;
    }
    return parsed;
  }
  // The final byte must come within kMaxSequence_bytes, however the
  // sequence is cut into reads.
  const std::size_t limit = std::min(in.size(), kMaxSequence_bytes);
  std::size_t end = 2;
  while (end < limit && isParameterByte(in[end])) ++end;
  const std::size_t parametersEnd = end;
  while (end < limit && isIntermediateByte(in[end]) && in[end] != '$') ++end;
  if (end == limit) return unfinished(end, timedOut);
  if (!endsSequence(in[end])) return Parsed{Status::Broken, end};  // a control byte cut it
  std::string_view parameters = in.substr(2, parametersEnd - 2);
  char marker = 0;
  if (!parameters.empty() && parameters[0] >= '<' && parameters[0] <= '?') {
    marker = parameters[0];
    parameters.remove_prefix(1);
  }
  return interpretCsi(Fields::parse(parameters), marker, in[end], end + 1);
}

InputDecoder::Parsed InputDecoder::interpretCsi(const Fields& fields, char marker, char final,
                                                std::size_t length) {
  Parsed parsed{Status::Complete, length};
  if (marker == '?') {
    if (final == 'c') {
      TerminalReply reply{TerminalReply::Kind::PrimaryAttributes, {}, false};
      for (std::size_t i = 0; i < fields.size(); ++i) reply.values.push_back(fields.get(i, 0));
      parsed.reply = reply;
    } else if (final == 'u') {
      parsed.reply = TerminalReply{TerminalReply::Kind::KittyKeyboardFlags, {fields.get(0, 0)}};
    }
    return parsed;
  }
  if (marker != 0) return parsed;  // replies to queries we never send

  constexpr int kCellSizeReply = 6;
  if (final == 't') {
    if (fields.get(0, 0) == kCellSizeReply && fields.size() >= 3) {
      parsed.reply =
          TerminalReply{TerminalReply::Kind::CellSize, {fields.get(1, 0), fields.get(2, 0)}};
    }
    return parsed;
  }
  if (final == 'R' && cursorReportsExpected_ > 0 && fields.size() == 2) {
    --cursorReportsExpected_;
    parsed.reply =
        TerminalReply{TerminalReply::Kind::CursorPosition, {fields.get(0, 1), fields.get(1, 1)}};
    return parsed;
  }
  if (final == 'u') {
    parsed.key = codeKey(fields);
    parsed.fromSequence = true;
    if (kittyKeyboard_) {
      const ModifierParameter parameter = decodeModifierParameter(fields.get(1, 1));
      parsed.locks = LockState{parameter.numLock, parameter.capsLock};
    }
    return parsed;
  }
  parsed.fromSequence = true;
  if (const auto tildeModifiers = tildeFinalModifiers(final)) {
    constexpr int kModifyOtherKeys = 27;  // xterm: CSI 27 ; m ; code ~
    const int number = fields.get(0, kAbsent);
    if (number == kModifyOtherKeys && fields.size() >= 3) {
      Fields asCode;
      asCode.values = {{fields.get(2, 0)}, {fields.get(1, 1)}};
      parsed.key = codeKey(asCode);
      return parsed;
    }
    if (const auto found = findSequenceKey(Introducer::Csi, number, '~')) {
      KeyModifiers implied = found->implied;
      implied.shift = implied.shift || tildeModifiers->shift;
      implied.ctrl = implied.ctrl || tildeModifiers->ctrl;
      parsed.key = sequenceKey(found->key, implied, fields.get(1, 1), false);
    }
    return parsed;
  }
  if (fields.get(0, 1) != 1) return parsed;  // letter forms carry 1 or nothing first
  if (const auto found = findSequenceKey(Introducer::Csi, 1, final)) {
    parsed.key = sequenceKey(found->key, found->implied, fields.get(1, 1), false);
  }
  return parsed;
}

// Pre: in starts with ESC O.
InputDecoder::Parsed InputDecoder::parseSs3(std::string_view in, bool timedOut) {
  const Parsed escape{Status::Complete, 1, keyFor(NamedKey::Escape)};
  if (in.size() == 2) return timedOut ? escape : Parsed{Status::Incomplete};
  // Some terminals put the modifier parameter between SS3 and the final.
  const std::size_t limit = std::min(in.size(), kMaxSequence_bytes);
  std::size_t end = 2;
  while (end < limit && in[end] >= '0' && in[end] <= '9') ++end;
  if (end == limit) return unfinished(end, timedOut);
  if (!isFinalByte(in[end])) return Parsed{Status::Broken, end};
  const Fields modifier = Fields::parse(in.substr(2, end - 2));
  Parsed parsed{Status::Complete, end + 1};
  parsed.fromSequence = true;
  if (const auto found = findSequenceKey(Introducer::Ss3, 1, in[end])) {
    parsed.key = sequenceKey(found->key, found->implied, modifier.get(0, 1), false);
  } else if (const auto pad = findApplicationKeypadKey(in[end])) {
    if (pad->key) {
      parsed.key = sequenceKey(*pad->key, {}, 1, true);
    } else {
      parsed.key = charKey(pad->character, pad->scanCode);
      parsed.key->dedicatedPad = false;
    }
  }
  return parsed;
}

// Pre: in starts with ESC and the introducer of a string (DCS, OSC, APC,
// PM, SOS). Only the kitty graphics reply (APC G ... ST) means anything to
// us; the rest is dropped whole.
InputDecoder::Parsed InputDecoder::parseString(std::string_view in, bool timedOut) {
  // The terminator must end within kMaxString_bytes.
  const std::size_t limit = std::min(in.size(), kMaxString_bytes);
  std::size_t end = 2;
  std::size_t terminatorLength = 0;
  for (; end < limit; ++end) {
    if (in[end] == kBel && in[1] == ']') {
      terminatorLength = 1;
      break;
    }
    if (in[end] == kEsc && end + 1 < limit && in[end + 1] == '\\') {
      terminatorLength = 2;
      break;
    }
  }
  if (terminatorLength == 0) {
    if (limit == kMaxString_bytes) {
      discard_ = Discard::String;
      return Parsed{Status::Broken, limit};
    }
    return timedOut ? Parsed{Status::Broken, in.size()} : Parsed{Status::Incomplete};
  }
  const std::size_t length = end + terminatorLength;
  const std::string_view body = in.substr(2, end - 2);
  if (in[1] != '_' || body.empty() || body[0] != 'G') return Parsed{Status::Complete, length};
  const auto semicolon = body.find(';');
  const std::string_view message =
      semicolon == std::string_view::npos ? std::string_view{} : body.substr(semicolon + 1);
  return Parsed{Status::Complete, length,
                TerminalReply{TerminalReply::Kind::KittyGraphics, {}, message == "OK"}};
}

InputDecoder::Parsed InputDecoder::parseUtf8(std::string_view in, bool timedOut) const {
  const Utf8Character character = decodeUtf8(in);
  switch (character.status) {
    case Utf8Status::Complete:
      return Parsed{Status::Complete, character.length, codePointKey(character.codePoint)};
    case Utf8Status::Incomplete:
      return timedOut ? Parsed{Status::Broken, in.size()} : Parsed{Status::Incomplete};
    case Utf8Status::Invalid:
      break;
  }
  return Parsed{Status::Broken, character.length > 0 ? character.length : 1};
}

std::optional<KeyEvent> InputDecoder::sequenceKey(NamedKey key, KeyModifiers implied,
                                                  int modifierParameter, bool numericPad) const {
  const ModifierParameter parameter = decodeModifierParameter(modifierParameter);
  KeyModifiers modifiers = parameter.modifiers;
  modifiers.shift = modifiers.shift || implied.shift;
  modifiers.ctrl = modifiers.ctrl || implied.ctrl;
  modifiers.alt = modifiers.alt || implied.alt || altPrefix_;
  KeyEvent event = keyFor(key, modifiers);
  if (kittyKeyboard_) {
    // With the kitty protocol on, the numeric pad has key numbers of its
    // own, so a cursor key sent in the old forms is on the dedicated pad.
    if (isCursorPadKey(key)) event.dedicatedPad = !numericPad;
    event.numLock = parameter.numLock;
    event.capsLock = parameter.capsLock;
  } else if (numericPad && isCursorPadKey(key)) {
    event.dedicatedPad = false;
  }
  return event;
}

// A key of the "CSI code ; modifiers ; text u" form.
std::optional<KeyEvent> InputDecoder::codeKey(const Fields& fields) const {
  constexpr int kReleaseEvent = 3;
  const int code = fields.get(0, 0);
  const int modifierParameter = fields.get(1, 1);
  if (fields.get(1, 1, 1) == kReleaseEvent) return std::nullopt;
  if (isKittyModifierOrSpecialKey(code) || code <= 0) return std::nullopt;
  const ModifierParameter parameter = decodeModifierParameter(modifierParameter);

  std::optional<KeyEvent> event;
  if (const auto known = findCodeKey(code)) {
    if (known->key) return sequenceKey(*known->key, {}, modifierParameter, known->numericPad);
    event = charKey(known->character, known->scanCode);
    event->dedicatedPad = false;
  } else if (parameter.modifiers.ctrl && code >= 'a' && code <= 'z') {
    event = typedKey(static_cast<std::uint8_t>(code & 0x1F));
  } else {
    // The text the key types when the terminal sends it (flag 16), else the
    // key itself with Shift and CAPS Lock applied to letters.
    char32_t codePoint = static_cast<char32_t>(fields.get(2, 0));
    if (codePoint == 0) {
      codePoint = static_cast<char32_t>(code);
      if (code >= 'a' && code <= 'z' && parameter.modifiers.shift != parameter.capsLock) {
        codePoint = static_cast<char32_t>(code - 'a' + 'A');
      }
    }
    event = codePointKey(codePoint);
  }
  if (event && kittyKeyboard_) {
    event->numLock = parameter.numLock;
    event->capsLock = parameter.capsLock;
  }
  return event;
}

}  // namespace platform::terminal
