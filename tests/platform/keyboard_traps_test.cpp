// Key traps: which keys a trap catches (the flag byte matched against the
// key's state, unknown states taken as the trap asks), consumption, and the
// BIOS keyboard bytes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/key_event.hpp"
#include "tests/support/headless_harness.hpp"

namespace platform {
namespace {

using test_support::Harness;

constexpr int kUserTrap = 15;
constexpr std::uint8_t kDedicatedPadNumLock = keyflag::kExtended | keyflag::kNumLock;

// What INKEY$ gives for a key that is not trapped.
std::string inkeyOf(const KeyEvent& key) {
  if (key.isExtended()) return std::string{'\0', static_cast<char>(key.scanCode)};
  return std::string(1, static_cast<char>(key.character));
}

KeyEvent withState(KeyEvent key, std::optional<bool> dedicatedPad, std::optional<bool> numLock,
                   std::optional<bool> capsLock) {
  key.dedicatedPad = dedicatedPad;
  key.numLock = numLock;
  key.capsLock = capsLock;
  return key;
}

struct UserKeyCase {
  const char* name;
  std::uint8_t flags;
  std::uint8_t scanCode;
  KeyEvent key;
  LockState reported;  // what the back end tells besides the key
  bool trapped;
};

class UserKeyMatching : public ::testing::TestWithParam<UserKeyCase> {};

TEST_P(UserKeyMatching, FlagByteMustEqualTheKeyState) {
  const UserKeyCase& c = GetParam();
  Harness h;
  h.backend.setLockState(c.reported);
  int fired = 0;
  h.pc.defineUserKey(kUserTrap, c.flags, c.scanCode);
  h.pc.onKey(kUserTrap, [&] { ++fired; });
  h.pc.keyOn(kUserTrap);
  h.backend.press(c.key);

  const std::string got = h.pc.inkey();

  EXPECT_EQ(fired, c.trapped ? 1 : 0);
  // A trapped key is consumed; an untrapped one arrives as INKEY$ gives it.
  EXPECT_EQ(got.empty(), c.trapped);
}

const KeyEvent kUp = keyFor(NamedKey::Up);

INSTANTIATE_TEST_SUITE_P(
    Keyboard, UserKeyMatching,
    ::testing::Values(
        // Nothing known: the key is taken to be what the trap asks for.
        UserKeyCase{"DedicatedPadAssumed", kDedicatedPadNumLock, scan::kUp, kUp, {}, true},
        UserKeyCase{"NumericPadAssumed", 0x00, scan::kUp, kUp, {}, true},
        UserKeyCase{"CapsLockAssumed", keyflag::kCapsLock, scan::kUp, kUp, {}, true},
        // What is known must match.
        UserKeyCase{"NumericPadKeyRefusedByPadTrap",
                    kDedicatedPadNumLock,
                    scan::kUp,
                    withState(kUp, false, std::nullopt, std::nullopt),
                    {},
                    false},
        UserKeyCase{"DedicatedKeyRefusedByNumericTrap",
                    0x00,
                    scan::kUp,
                    withState(kUp, true, std::nullopt, std::nullopt),
                    {},
                    false},
        UserKeyCase{"KnownStateMatches",
                    kDedicatedPadNumLock,
                    scan::kUp,
                    withState(kUp, true, true, false),
                    {},
                    true},
        UserKeyCase{"NumLockOffOnTheKey",
                    kDedicatedPadNumLock,
                    scan::kUp,
                    withState(kUp, std::nullopt, false, std::nullopt),
                    {},
                    false},
        UserKeyCase{"NumLockOffFromTheBackEnd", kDedicatedPadNumLock, scan::kUp, kUp,
                    LockState{false, std::nullopt}, false},
        UserKeyCase{"NumLockOnRefusedByNumericTrap", 0x00, scan::kUp, kUp,
                    LockState{true, std::nullopt}, false},
        UserKeyCase{"CapsLockOnRefused", kDedicatedPadNumLock, scan::kUp, kUp,
                    LockState{std::nullopt, true}, false},
        UserKeyCase{"KeyStateWinsOverBackEnd", kDedicatedPadNumLock, scan::kUp,
                    withState(kUp, std::nullopt, true, std::nullopt), LockState{false, false},
                    true},
        // Shift, Ctrl and Alt are always known and must match.
        UserKeyCase{"ShiftNotAsked",
                    kDedicatedPadNumLock,
                    scan::kUp,
                    keyFor(NamedKey::Up, {.shift = true}),
                    {},
                    false},
        UserKeyCase{
            "CtrlNotAsked", 0x00, scan::kUp, keyFor(NamedKey::Up, {.ctrl = true}), {}, false},
        UserKeyCase{"CtrlAskedMatchesTheKeyNotItsCode",
                    keyflag::kCtrl,
                    scan::kUp,
                    keyFor(NamedKey::Up, {.ctrl = true}),
                    {},
                    true},
        UserKeyCase{"EitherShiftBit",
                    keyflag::kRightShift,
                    scan::kF1 + 1,
                    keyFor(NamedKey::F2, {.shift = true}),
                    {},
                    true},
        UserKeyCase{"BothShiftBits",
                    keyflag::kRightShift | keyflag::kLeftShift,
                    scan::kF1 + 1,
                    keyFor(NamedKey::F2, {.shift = true}),
                    {},
                    true},
        UserKeyCase{"AltLetter", keyflag::kAlt, 0x1E, extendedKey(0x1E, {.alt = true}), {}, true},
        UserKeyCase{"OtherScanCode", 0x00, scan::kDown, kUp, {}, false},
        // Keys that are not on a cursor pad are never on the dedicated pad.
        UserKeyCase{"FunctionKeyIsNotExtended",
                    keyflag::kExtended,
                    scan::kF1,
                    keyFor(NamedKey::F1),
                    {},
                    false}),
    [](const ::testing::TestParamInfo<UserKeyCase>& param) { return param.param.name; });

TEST(KeyTraps, FunctionAndCursorTrapsCatchTheirKeysOnly) {
  struct Case {
    int trap;
    KeyEvent caught;
    KeyEvent passed;  // a neighbour that the trap lets through
  };
  const std::vector<Case> cases{
      {2, keyFor(NamedKey::F2), keyFor(NamedKey::F2, {.shift = true})},
      {10, keyFor(NamedKey::F10), keyFor(NamedKey::F9)},
      {11, keyFor(NamedKey::Up), keyFor(NamedKey::Up, {.ctrl = true})},
      {12, keyFor(NamedKey::Left), keyFor(NamedKey::Right)},
      {13, keyFor(NamedKey::Right), keyFor(NamedKey::Left)},
      {14, keyFor(NamedKey::Down), keyFor(NamedKey::Up)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trap);
    Harness h;
    int fired = 0;
    h.pc.onKey(c.trap, [&] { ++fired; });
    h.pc.keyOn(c.trap);
    h.backend.press(c.caught).press(c.passed);
    EXPECT_EQ(h.pc.inkey(), "");
    EXPECT_EQ(h.pc.inkey(), inkeyOf(c.passed));
    EXPECT_EQ(fired, 1);
  }
}

TEST(KeyTraps, SwitchedOffTrapLetsTheKeyThroughAndOnAgainCatchesIt) {
  Harness h;
  int fired = 0;
  h.pc.onKey(7, [&] { ++fired; });
  h.pc.keyOn(7);
  h.pc.keyOff(7);
  h.backend.press(NamedKey::F7).press(NamedKey::F7);
  EXPECT_EQ(h.pc.inkey(), std::string("\0A", 2));
  h.pc.keyOn(7);
  EXPECT_EQ(h.pc.inkey(), "");
  EXPECT_EQ(fired, 1);
}

TEST(KeyTraps, UserKeyWithoutDefinitionCatchesNothing) {
  Harness h;
  int fired = 0;
  h.pc.onKey(21, [&] { ++fired; });
  h.pc.keyOn(21);
  h.backend.press(extendedKey(0)).type("a");
  EXPECT_EQ(h.pc.inkey(), std::string(1, '\0') + '\0');
  EXPECT_EQ(h.pc.inkey(), "a");
  EXPECT_EQ(fired, 0);
}

TEST(KeyTraps, TrapOutsideTheRangeIsAnIllegalFunctionCall) {
  Harness h;
  std::vector<int> errors;
  h.pc.onError([&](int code) {
    errors.push_back(code);
    return ErrorAction::Next;
  });
  h.pc.keyOn(26);
  h.pc.defineUserKey(14, 0, scan::kUp);  // 14 is a built-in trap
  h.pc.onKey(0, [] {});
  EXPECT_EQ(errors, (std::vector<int>{5, 5, 5}));
}

// ---- The BIOS keyboard bytes ----

constexpr std::uint16_t kBios = 0x0040;
constexpr std::uint16_t kFlags = 0x0017;
constexpr std::uint16_t kType = 0x0096;

TEST(BiosKeyboardBytes, LocksFollowTheEnabledCursorTrapWhenUnknown) {
  Harness h;
  EXPECT_EQ(h.pc.peek(kBios, kFlags), keyflag::kNumLock) << "none installed: NUM on, CAPS off";

  h.pc.defineUserKey(15, 0x00, scan::kUp);
  EXPECT_EQ(h.pc.peek(kBios, kFlags), keyflag::kNumLock) << "defined but off: not counted";
  h.pc.keyOn(15);
  EXPECT_EQ(h.pc.peek(kBios, kFlags), 0x00);

  h.pc.defineUserKey(15, kDedicatedPadNumLock, scan::kUp);
  EXPECT_EQ(h.pc.peek(kBios, kFlags), keyflag::kNumLock);
  h.pc.defineUserKey(15, keyflag::kCapsLock, scan::kUp);
  EXPECT_EQ(h.pc.peek(kBios, kFlags), keyflag::kCapsLock);

  // A trap on another key says nothing about the arrows.
  h.pc.keyOff(15);
  h.pc.defineUserKey(16, 0x00, scan::kF1);
  h.pc.keyOn(16);
  EXPECT_EQ(h.pc.peek(kBios, kFlags), keyflag::kNumLock);
}

TEST(BiosKeyboardBytes, KnownLocksWin) {
  Harness h;
  h.pc.defineUserKey(15, kDedicatedPadNumLock, scan::kUp);
  h.pc.keyOn(15);
  h.backend.setLockState(LockState{false, true});
  EXPECT_EQ(h.pc.peek(kBios, kFlags), keyflag::kCapsLock);
}

TEST(BiosKeyboardBytes, LocksToldByAKeyAreRemembered) {
  Harness h;
  h.backend.press(withState(charKey('x'), std::nullopt, false, true));
  EXPECT_EQ(h.pc.inkey(), "x");
  EXPECT_EQ(h.pc.peek(kBios, kFlags), keyflag::kCapsLock);
}

TEST(BiosKeyboardBytes, KeyboardTypeAndOtherAddresses) {
  Harness enhanced;
  EXPECT_EQ(enhanced.pc.peek(kBios, kType), 0x10);
  EXPECT_EQ(enhanced.pc.peek(0x0000, 0x0496), 0x10) << "the same byte by its linear address";
  EXPECT_EQ(enhanced.pc.peek(kBios, 0x0018), 0x00);

  headless::Options options;
  options.enhancedKeyboard = false;
  Harness plain(options);
  EXPECT_EQ(plain.pc.peek(kBios, kType), 0x00);
}

}  // namespace
}  // namespace platform
