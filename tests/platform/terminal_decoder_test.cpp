// The input decoder: the key sequences of each terminal family, modifiers,
// the kitty keyboard protocol, split sequences, the ESC timeout, UTF-8 and
// the replies to the back end's queries, which never reach the program.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/terminal/byte_source.hpp"
#include "platform/terminal/input_decoder.hpp"

namespace platform::terminal {
namespace {

using std::chrono::milliseconds;

constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kCtrl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};
constexpr KeyModifiers kCtrlShift{true, true, false};

const TimePoint kStart{};

// Everything the bytes give, once every timeout has run out.
DecodedInput decodeAll(std::string_view bytes, bool kitty = false) {
  InputDecoder decoder;
  decoder.setKittyKeyboard(kitty);
  DecodedInput out;
  decoder.feed(bytes, kStart, out);
  decoder.advance(kStart + std::chrono::seconds(1), out);
  return out;
}

std::vector<KeyEvent> keysOf(std::string_view bytes, bool kitty = false) {
  return decodeAll(bytes, kitty).keys;
}

KeyEvent withLocks(KeyEvent key, bool numLock, bool capsLock = false) {
  key.numLock = numLock;
  key.capsLock = capsLock;
  return key;
}

KeyEvent withPad(KeyEvent key, bool dedicated, bool numLock, bool capsLock = false) {
  key.dedicatedPad = dedicated;
  return withLocks(key, numLock, capsLock);
}

struct KeyCase {
  const char* what;
  std::string bytes;
  KeyEvent expected;
};

void expectOneKeyEach(const std::vector<KeyCase>& cases, bool kitty = false) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto keys = keysOf(c.bytes, kitty);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], c.expected);
  }
}

TEST(TerminalDecoder, XtermAndVteSequences) {
  expectOneKeyEach({
      {"up", "\x1b[A", keyFor(NamedKey::Up)},
      {"down, application mode", "\x1bOB", keyFor(NamedKey::Down)},
      {"right", "\x1b[C", keyFor(NamedKey::Right)},
      {"left, application mode", "\x1bOD", keyFor(NamedKey::Left)},
      {"ctrl-left", "\x1b[1;5D", keyFor(NamedKey::Left, kCtrl)},
      {"shift-down", "\x1b[1;2B", keyFor(NamedKey::Down, kShift)},
      {"alt-right", "\x1b[1;3C", keyFor(NamedKey::Right, kAlt)},
      {"home", "\x1b[H", keyFor(NamedKey::Home)},
      {"end, application mode", "\x1bOF", keyFor(NamedKey::End)},
      {"ctrl-home", "\x1b[1;5H", keyFor(NamedKey::Home, kCtrl)},
      {"insert", "\x1b[2~", keyFor(NamedKey::Insert)},
      {"delete", "\x1b[3~", keyFor(NamedKey::Delete)},
      {"page up", "\x1b[5~", keyFor(NamedKey::PgUp)},
      {"ctrl-page down", "\x1b[6;5~", keyFor(NamedKey::PgDn, kCtrl)},
      {"f1", "\x1bOP", keyFor(NamedKey::F1)},
      {"f2", "\x1bOQ", keyFor(NamedKey::F2)},
      {"f3", "\x1bOR", keyFor(NamedKey::F3)},
      {"f4", "\x1bOS", keyFor(NamedKey::F4)},
      {"shift-f2", "\x1b[1;2Q", keyFor(NamedKey::F2, kShift)},
      {"shift-f3 is not a cursor report", "\x1b[1;2R", keyFor(NamedKey::F3, kShift)},
      {"ctrl-f4", "\x1b[1;5S", keyFor(NamedKey::F4, kCtrl)},
      {"shift-f1, old form", "\x1bO2P", keyFor(NamedKey::F1, kShift)},
      {"f5", "\x1b[15~", keyFor(NamedKey::F5)},
      {"f6", "\x1b[17~", keyFor(NamedKey::F6)},
      {"f7", "\x1b[18~", keyFor(NamedKey::F7)},
      {"f8", "\x1b[19~", keyFor(NamedKey::F8)},
      {"f9", "\x1b[20~", keyFor(NamedKey::F9)},
      {"f10", "\x1b[21~", keyFor(NamedKey::F10)},
      {"f11", "\x1b[23~", keyFor(NamedKey::F11)},
      {"f12", "\x1b[24~", keyFor(NamedKey::F12)},
      {"alt-f5", "\x1b[15;3~", keyFor(NamedKey::F5, kAlt)},
      {"ctrl-f12", "\x1b[24;5~", keyFor(NamedKey::F12, kCtrl)},
      {"ctrl-shift-f10", "\x1b[21;6~", keyFor(NamedKey::F10, kCtrlShift)},
      {"xterm modifyOtherKeys ctrl-c", "\x1b[27;5;99~", keyFor(NamedKey::CtrlC)},
  });
}

TEST(TerminalDecoder, ModifiersReachThePcScanCodes) {
  // The PC codes themselves, so that a modifier lost on the way shows.
  EXPECT_EQ(keysOf("\x1b[1;5D").at(0).scanCode, scan::kCtrlLeft);
  EXPECT_EQ(keysOf("\x1b[1;2Q").at(0).scanCode, scan::kShiftF1 + 1);
  EXPECT_EQ(keysOf("\x1b[15;3~").at(0).scanCode, scan::kAltF1 + 4);
  EXPECT_EQ(keysOf("\x1b[6;5~").at(0).scanCode, scan::kCtrlPgDn);
  EXPECT_EQ(keysOf("\x1bOA").at(0).scanCode, scan::kUp);
  EXPECT_TRUE(keysOf("\x1bOA").at(0).isExtended());
}

TEST(TerminalDecoder, KittyLegacyTmuxScreenRxvtAndLinuxConsoleForms) {
  expectOneKeyEach({
      {"kitty f1", "\x1b[P", keyFor(NamedKey::F1)},
      {"kitty f3", "\x1b[13~", keyFor(NamedKey::F3)},
      {"kitty ctrl-f2", "\x1b[1;5Q", keyFor(NamedKey::F2, kCtrl)},
      {"kitty escape, disambiguated", "\x1b[27u", keyFor(NamedKey::Escape)},
      {"tmux home", "\x1b[1~", keyFor(NamedKey::Home)},
      {"tmux end", "\x1b[4~", keyFor(NamedKey::End)},
      {"rxvt f1", "\x1b[11~", keyFor(NamedKey::F1)},
      {"rxvt f4", "\x1b[14~", keyFor(NamedKey::F4)},
      {"rxvt home", "\x1b[7~", keyFor(NamedKey::Home)},
      {"rxvt end", "\x1b[8~", keyFor(NamedKey::End)},
      {"rxvt shift-up", "\x1b[a", keyFor(NamedKey::Up, kShift)},
      {"rxvt shift-left", "\x1b[d", keyFor(NamedKey::Left, kShift)},
      {"rxvt ctrl-left", "\x1bOd", keyFor(NamedKey::Left, kCtrl)},
      {"rxvt ctrl-down", "\x1bOb", keyFor(NamedKey::Down, kCtrl)},
      {"rxvt ctrl-page up", "\x1b[5^", keyFor(NamedKey::PgUp, kCtrl)},
      {"rxvt shift-delete", "\x1b[3$", keyFor(NamedKey::Delete, kShift)},
      {"rxvt ctrl-shift-insert", "\x1b[2@", keyFor(NamedKey::Insert, kCtrlShift)},
      {"rxvt ctrl-f1", "\x1b[11^", keyFor(NamedKey::F1, kCtrl)},
      {"rxvt shift-f3", "\x1b[25~", keyFor(NamedKey::F3, kShift)},
      {"rxvt shift-f10", "\x1b[34~", keyFor(NamedKey::F10, kShift)},
      {"rxvt shift-f12", "\x1b[24$", keyFor(NamedKey::F12, kShift)},
      {"rxvt alt-up (ESC prefix)", "\x1b\x1b[A", keyFor(NamedKey::Up, kAlt)},
      {"rxvt alt-f2 (ESC prefix)", "\x1b\x1bOQ", keyFor(NamedKey::F2, kAlt)},
      {"linux f1", "\x1b[[A", keyFor(NamedKey::F1)},
      {"linux f5", "\x1b[[E", keyFor(NamedKey::F5)},
      {"keypad enter, application mode", "\x1bOM", keyFor(NamedKey::Enter)},
  });
}

TEST(TerminalDecoder, ControlBytesAndText) {
  expectOneKeyEach({
      {"carriage return is Enter", "\r", keyFor(NamedKey::Enter)},
      {"DEL is Backspace", "\x7f", keyFor(NamedKey::Backspace)},
      {"BS is Backspace", "\x08", keyFor(NamedKey::Backspace)},
      {"Ctrl-C is a character", "\x03", keyFor(NamedKey::CtrlC)},
      {"tab", "\t", keyFor(NamedKey::Tab)},
      {"letter", "q", typedKey('q')},
      {"digit", "7", typedKey('7')},
      {"other control byte", "\x01", typedKey(0x01)},
  });
  EXPECT_EQ(keyFor(NamedKey::Enter).character, 13);
  EXPECT_EQ(keyFor(NamedKey::Backspace).character, 8);
  EXPECT_TRUE(keysOf(std::string(1, '\0')).empty());
}

TEST(TerminalDecoder, Utf8TextBecomesCodePage437OrIsDropped) {
  expectOneKeyEach({
      {"e acute", "\xc3\xa9", typedKey(0x82)},
      {"u umlaut", "\xc3\xbc", typedKey(0x81)},
      {"pound sign", "\xc2\xa3", typedKey(0x9C)},
      {"box line", "\xe2\x94\x82", typedKey(0xB3)},
  });
  EXPECT_TRUE(keysOf("\xe2\x82\xac").empty()) << "the euro sign has no PC character";
  EXPECT_EQ(keysOf("\xff"
                   "a"),
            std::vector<KeyEvent>{typedKey('a')})
      << "invalid byte dropped";
  EXPECT_EQ(keysOf("a\xc3\xa9z"),
            (std::vector<KeyEvent>{typedKey('a'), typedKey(0x82), typedKey('z')}));
}

TEST(TerminalDecoder, KittyKeyboardProtocolCarriesLocksAndTellsThePads) {
  const bool kitty = true;
  expectOneKeyEach(
      {
          {"dedicated up, no locks", "\x1b[A", withPad(keyFor(NamedKey::Up), true, false)},
          {"dedicated up, NUM Lock", "\x1b[1;129A", withPad(keyFor(NamedKey::Up), true, true)},
          {"dedicated page down, NUM Lock", "\x1b[6;129~",
           withPad(keyFor(NamedKey::PgDn), true, true)},
          {"keypad up", "\x1b[57419u", withPad(keyFor(NamedKey::Up), false, false)},
          {"keypad left with CAPS Lock", "\x1b[57417;65u",
           withPad(keyFor(NamedKey::Left), false, false, true)},
          {"keypad 8 with NUM Lock", "\x1b[57407;129;56u",
           withPad(charKey('8', 0x48), false, true)},
          {"letter with text", "\x1b[97;;97u", withLocks(typedKey('a'), false)},
          {"shifted letter with text", "\x1b[97;2;65u", withLocks(typedKey('A'), false)},
          {"letter under CAPS Lock, no text", "\x1b[97;65u", withLocks(typedKey('A'), false, true)},
          {"ctrl-c", "\x1b[99;5u", withLocks(keyFor(NamedKey::CtrlC), false)},
          {"enter", "\x1b[13u", withLocks(keyFor(NamedKey::Enter), false)},
          {"backspace", "\x1b[127u", withLocks(keyFor(NamedKey::Backspace), false)},
          {"escape", "\x1b[27u", withLocks(keyFor(NamedKey::Escape), false)},
          {"ctrl-f1, NUM Lock", "\x1b[1;133P", withLocks(keyFor(NamedKey::F1, kCtrl), true)},
      },
      kitty);
  EXPECT_TRUE(keysOf("\x1b[57441;2u", kitty).empty()) << "Shift alone is no PC key";
  EXPECT_TRUE(keysOf("\x1b[57360;129u", kitty).empty()) << "NUM Lock alone is no PC key";
  EXPECT_TRUE(keysOf("\x1b[97;1:3u", kitty).empty()) << "release events are ignored";
}

TEST(TerminalDecoder, KittyEventsOfTheLockKeysTellTheLockState) {
  // Pressing NUM Lock is no PC key, but the event tells the new state.
  const DecodedInput numLock = decodeAll("\x1b[57360;129u", true);
  EXPECT_TRUE(numLock.keys.empty());
  ASSERT_TRUE(numLock.locks.has_value());
  EXPECT_EQ(numLock.locks->numLock, true);
  EXPECT_EQ(numLock.locks->capsLock, false);
  const DecodedInput latest = decodeAll("\x1b[97;65u\x1b[57441;2u", true);
  ASSERT_TRUE(latest.locks.has_value());
  EXPECT_EQ(latest.locks->capsLock, false) << "the latest event wins";
  EXPECT_FALSE(decodeAll("\x1b[57360;129u", false).locks.has_value())
      << "without the protocol the bits mean nothing";
}

TEST(TerminalDecoder, WithoutKittyTheLocksAndPadStayUnknown) {
  const KeyEvent up = keysOf("\x1b[A").at(0);
  EXPECT_FALSE(up.dedicatedPad.has_value());
  EXPECT_FALSE(up.numLock.has_value());
  EXPECT_FALSE(up.capsLock.has_value());
}

TEST(TerminalDecoder, SequencesSplitAcrossReads) {
  const std::vector<std::string> inputs{"\x1b[1;5D", "\x1b[24;5~", "\x1bOP",
                                        "\x1b[[A",   "\x1b\x1b[A", "\xe2\x94\x82"};
  for (const std::string& bytes : inputs) {
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
      SCOPED_TRACE(testing::PrintToString(bytes) + " cut at " + std::to_string(cut));
      InputDecoder decoder;
      DecodedInput out;
      decoder.feed(bytes.substr(0, cut), kStart, out);
      EXPECT_TRUE(out.keys.empty());
      decoder.feed(bytes.substr(cut), kStart + milliseconds(20), out);
      EXPECT_EQ(out.keys, keysOf(bytes));
      EXPECT_EQ(out.keys.size(), 1u);
      EXPECT_FALSE(decoder.deadline().has_value()) << "nothing left waiting";
    }
  }
}

TEST(TerminalDecoder, LoneEscapeIsEscapeAfterTheTimeout) {
  InputDecoder decoder;
  DecodedInput out;
  decoder.feed("\x1b", kStart, out);
  EXPECT_TRUE(out.keys.empty());
  ASSERT_TRUE(decoder.deadline().has_value());
  EXPECT_EQ(*decoder.deadline(), kStart + InputDecoder::kEscapeTimeout);
  decoder.advance(kStart + InputDecoder::kEscapeTimeout - milliseconds(1), out);
  EXPECT_TRUE(out.keys.empty());
  decoder.advance(kStart + InputDecoder::kEscapeTimeout, out);
  EXPECT_EQ(out.keys, std::vector<KeyEvent>{keyFor(NamedKey::Escape)});
  EXPECT_FALSE(decoder.deadline().has_value());
}

TEST(TerminalDecoder, EscapeFollowedBySomethingThatIsNoSequence) {
  const KeyEvent escape = keyFor(NamedKey::Escape);
  EXPECT_EQ(keysOf("\x1b\x1b"), (std::vector<KeyEvent>{escape, escape}));
  EXPECT_EQ(keysOf("\x1by"), (std::vector<KeyEvent>{escape, typedKey('y')}))
      << "Escape typed ahead of a letter stays two keys";
  EXPECT_EQ(keysOf("\x1b["), (std::vector<KeyEvent>{escape, typedKey('[')}));
  EXPECT_EQ(keysOf("\x1b\r"), (std::vector<KeyEvent>{escape, keyFor(NamedKey::Enter)}));
}

TEST(TerminalDecoder, UnfinishedSequenceIsDroppedAfterItsTimeout) {
  InputDecoder decoder;
  DecodedInput out;
  decoder.feed("\x1b[1;", kStart, out);
  decoder.advance(kStart + InputDecoder::kEscapeTimeout, out);
  EXPECT_TRUE(out.keys.empty()) << "still within the sequence timeout";
  decoder.advance(kStart + InputDecoder::kSequenceTimeout, out);
  EXPECT_TRUE(out.keys.empty());
  EXPECT_FALSE(decoder.deadline().has_value());
  decoder.feed("x", kStart + InputDecoder::kSequenceTimeout, out);
  EXPECT_EQ(out.keys, std::vector<KeyEvent>{typedKey('x')});
}

TEST(TerminalDecoder, GarbageSequencesDoNotSwallowTheKeysAfterThem) {
  EXPECT_EQ(keysOf("\x1b[99zq"), std::vector<KeyEvent>{typedKey('q')}) << "unknown final";
  EXPECT_EQ(keysOf("\x1b[1\rq"), (std::vector<KeyEvent>{keyFor(NamedKey::Enter), typedKey('q')}))
      << "a control byte cuts a sequence";
  EXPECT_EQ(keysOf("\x1b[I\x1b[Oq"), std::vector<KeyEvent>{typedKey('q')}) << "focus reports";
  const std::string tooLong = "\x1b[" + std::string(200, '1');
  EXPECT_EQ(keysOf(tooLong + "~q"), std::vector<KeyEvent>{typedKey('q')});
  const std::string tooLongString = "\x1b_G" + std::string(5000, 'x') + "\x1b\\q";
  for (const std::string& bytes : {tooLong + "~q", tooLongString}) {
    for (const std::size_t piece : {1u, 7u, 64u, 1000u}) {
      SCOPED_TRACE(piece);
      InputDecoder decoder;
      DecodedInput out;
      for (std::size_t at = 0; at < bytes.size(); at += piece) {
        decoder.feed(bytes.substr(at, piece), kStart, out);
      }
      EXPECT_EQ(out.keys, std::vector<KeyEvent>{typedKey('q')}) << "dropped whole, however cut";
      EXPECT_TRUE(out.replies.empty());
    }
  }
}

TEST(TerminalDecoder, RepliesToOurQueriesAreTakenOut) {
  struct ReplyCase {
    const char* what;
    std::string bytes;
    TerminalReply expected;
  };
  const std::vector<ReplyCase> cases{
      {"DA1 with sixel", "\x1b[?62;4;22c", {TerminalReply::Kind::PrimaryAttributes, {62, 4, 22}}},
      {"DA1 of tmux", "\x1b[?1;2c", {TerminalReply::Kind::PrimaryAttributes, {1, 2}}},
      {"kitty keyboard flags", "\x1b[?0u", {TerminalReply::Kind::KittyKeyboardFlags, {0}}},
      {"kitty graphics OK", "\x1b_Gi=31;OK\x1b\\", {TerminalReply::Kind::KittyGraphics, {}, true}},
      {"kitty graphics refused",
       "\x1b_Gi=31;ENOENT:no such file\x1b\\",
       {TerminalReply::Kind::KittyGraphics, {}, false}},
      {"cell size", "\x1b[6;16;8t", {TerminalReply::Kind::CellSize, {16, 8}}},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const DecodedInput out = decodeAll("a" + c.bytes + "b");
    EXPECT_EQ(out.keys, (std::vector<KeyEvent>{typedKey('a'), typedKey('b')}));
    ASSERT_EQ(out.replies.size(), 1u);
    EXPECT_EQ(out.replies[0], c.expected);
  }
  for (const char* other : {"\x1b]11;rgb:0000/0000/0000\x07", "\x1bP>|xterm(380)\x1b\\",
                            "\x1b[>41;380;0c", "\x1b[4;400;640t"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(other)));
    const DecodedInput out = decodeAll(std::string(other) + "q");
    EXPECT_EQ(out.keys, std::vector<KeyEvent>{typedKey('q')});
    EXPECT_TRUE(out.replies.empty());
  }
}

TEST(TerminalDecoder, CursorPositionIsAReplyOnlyWhenAskedFor) {
  InputDecoder decoder;
  DecodedInput out;
  decoder.expectCursorPosition();
  decoder.feed("\x1b[12;40R\x1b[1;2R", kStart, out);
  ASSERT_EQ(out.replies.size(), 1u);
  EXPECT_EQ(out.replies[0], (TerminalReply{TerminalReply::Kind::CursorPosition, {12, 40}}));
  EXPECT_EQ(out.keys, std::vector<KeyEvent>{keyFor(NamedKey::F3, kShift)})
      << "the second one was not asked for";
}

TEST(TerminalDecoder, ReplySplitAcrossReadsIsStillTakenOut) {
  const std::string reply = "\x1b_Gi=31;OK\x1b\\";
  for (std::size_t cut = 1; cut < reply.size(); ++cut) {
    SCOPED_TRACE(cut);
    InputDecoder decoder;
    DecodedInput out;
    decoder.feed(reply.substr(0, cut), kStart, out);
    decoder.feed(reply.substr(cut), kStart + milliseconds(30), out);
    EXPECT_TRUE(out.keys.empty());
    EXPECT_EQ(out.replies.size(), 1u);
  }
}

// A byte source that hands out timed chunks on a virtual clock.
class ScriptedSource : public ByteSource {
 public:
  struct Chunk {
    milliseconds at;
    std::string bytes;
  };
  explicit ScriptedSource(std::vector<Chunk> chunks) : chunks_(std::move(chunks)) {}
  ByteRead read(TimePoint deadline) override {
    ++reads;
    if (next_ < chunks_.size() && kStart + chunks_[next_].at <= deadline) {
      now_ = std::max(now_, kStart + chunks_[next_].at);
      return ByteRead{chunks_[next_++].bytes};
    }
    now_ = std::max(now_, deadline);
    return ByteRead{};
  }
  TimePoint now() override { return now_; }
  int reads = 0;

 private:
  std::vector<Chunk> chunks_;
  std::size_t next_ = 0;
  TimePoint now_ = kStart;
};

TEST(TerminalInputLoop, LoneEscapeArrivesAfterItsTimeoutNotAtTheDeadline) {
  ScriptedSource source({{milliseconds(0), "\x1b"}});
  InputDecoder decoder;
  DecodedInput out;
  const TimePoint deadline = kStart + std::chrono::seconds(10);
  EXPECT_EQ(readInput(source, decoder, deadline, out), InputStop::KeysArrived);
  EXPECT_EQ(out.keys, std::vector<KeyEvent>{keyFor(NamedKey::Escape)});
  EXPECT_EQ(source.now(), kStart + InputDecoder::kEscapeTimeout);
}

TEST(TerminalInputLoop, SplitSequenceIsWaitedFor) {
  ScriptedSource source(
      {{milliseconds(0), "\x1b["}, {milliseconds(30), "1;5"}, {milliseconds(60), "A"}});
  InputDecoder decoder;
  DecodedInput out;
  EXPECT_EQ(readInput(source, decoder, kStart + std::chrono::seconds(1), out),
            InputStop::KeysArrived);
  EXPECT_EQ(out.keys, std::vector<KeyEvent>{keyFor(NamedKey::Up, kCtrl)});
  EXPECT_EQ(source.now(), kStart + milliseconds(60));
}

TEST(TerminalInputLoop, AReplyEndsTheWaitAtOnce) {
  // The start-up query waits for the DA1 reply, not for its timeout.
  ScriptedSource source({{milliseconds(5), "\x1b[?1;2c"}, {milliseconds(500), "x"}});
  InputDecoder decoder;
  DecodedInput out;
  EXPECT_EQ(readInput(source, decoder, kStart + std::chrono::seconds(1), out),
            InputStop::RepliesArrived);
  EXPECT_EQ(out.replies.size(), 1u);
  EXPECT_TRUE(out.keys.empty());
  EXPECT_EQ(source.now(), kStart + milliseconds(5));
}

TEST(TerminalInputLoop, ADeadlineOfNowStillReadsWhatIsWaiting) {
  ScriptedSource source({{milliseconds(0), "k"}});
  InputDecoder decoder;
  DecodedInput out;
  EXPECT_EQ(readInput(source, decoder, kStart, out), InputStop::KeysArrived);
  EXPECT_EQ(out.keys, std::vector<KeyEvent>{typedKey('k')});
  out.keys.clear();
  EXPECT_EQ(readInput(source, decoder, kStart, out), InputStop::Deadline);
  EXPECT_EQ(source.reads, 2) << "one look each time, no more";
}

TEST(TerminalInputLoop, DeadlineWithNothingTyped) {
  ScriptedSource source({{milliseconds(500), "x"}});
  InputDecoder decoder;
  DecodedInput out;
  EXPECT_EQ(readInput(source, decoder, kStart + milliseconds(10), out), InputStop::Deadline);
  EXPECT_TRUE(out.keys.empty());
  EXPECT_EQ(readInput(source, decoder, kStart + milliseconds(1000), out), InputStop::KeysArrived);
  EXPECT_EQ(out.keys, std::vector<KeyEvent>{typedKey('x')});
}

}  // namespace
}  // namespace platform::terminal

namespace platform::terminal {
namespace {

TEST(TerminalDecoder, AnyGarbageIsSurvivedAndDecodingRecoversAfterIt) {
  // Random bytes in random pieces, rich in ESC and sequence bytes; after a
  // pause the next key is decoded as usual.
  std::mt19937 random(1234);
  const std::string alphabet = "\x1b[O;:?0123456789ABCDPQRSu~$^@_\\\x07\x80\xc3\xe2\xff a\r";
  for (int round = 0; round < 500; ++round) {
    InputDecoder decoder;
    decoder.setKittyKeyboard(round % 2 == 0);
    if (round % 3 == 0) decoder.expectCursorPosition();
    DecodedInput out;
    TimePoint now = kStart;
    const int pieces = std::uniform_int_distribution<int>(1, 8)(random);
    for (int piece = 0; piece < pieces; ++piece) {
      std::string bytes;
      const int length = std::uniform_int_distribution<int>(1, 40)(random);
      for (int i = 0; i < length; ++i) {
        bytes +=
            alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
      }
      decoder.feed(bytes, now, out);
      now += milliseconds(std::uniform_int_distribution<int>(0, 30)(random));
      decoder.advance(now, out);
    }
    now += InputDecoder::kSequenceTimeout;
    decoder.advance(now, out);
    ASSERT_FALSE(decoder.deadline().has_value()) << "round " << round;
    out.keys.clear();
    decoder.feed("\x1b[B", now, out);
    ASSERT_EQ(out.keys.size(), 1u) << "round " << round;
    EXPECT_EQ(out.keys[0].scanCode, scan::kDown) << "round " << round;
  }
}

}  // namespace
}  // namespace platform::terminal
