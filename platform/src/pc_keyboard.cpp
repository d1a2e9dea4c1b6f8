// The keyboard of the Pc: INKEY$, the key traps, the BIOS keyboard bytes and
// LINE INPUT.
#include <cstdint>

#include "pc_state.hpp"
#include "platform/dos_error.hpp"
#include "platform/pc.hpp"

namespace platform {
namespace {

// BIOS data area, as linear addresses.
constexpr std::uint32_t kParagraph_bytes = 16;
constexpr std::uint32_t linearAddress(std::uint16_t segment, std::uint16_t offset) {
  return std::uint32_t{segment} * kParagraph_bytes + offset;
}
constexpr std::uint32_t kKeyboardFlagsAddress =
    linearAddress(bios::kDataSegment, bios::kKeyboardFlagsOffset);
constexpr std::uint32_t kKeyboardTypeAddress =
    linearAddress(bios::kDataSegment, bios::kKeyboardTypeOffset);

constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kCtrlC = 3;
constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kDeleteCharacter = 127;
constexpr std::size_t kLineInputLimit = 255;

}  // namespace

// Each call lets at most one more trapped key through to its handler, and a
// call in which a key trap's handler ran returns nothing: the program gets
// to act on the trapped key first, and a key typed after it stays in the
// buffer for the next call. Loops that look at the trap's values before the
// key (the date editor, the menus) would otherwise lose that key when both
// arrive together, as pasted or typed-ahead keys do.
std::string Pc::inkey() {
  State& state = *state_;
  const std::uint64_t handlersBefore = state.keyHandlersRun;
  const auto handlerRan = [&] { return state.keyHandlersRun != handlersBefore; };
  state.keyTrapHeld = false;
  state.service();
  if (!handlerRan()) {
    if (std::optional<KeyEvent> key = state.keyboard.nextKey()) return inkeyText(*key);
    state.present(true);
    state.waitForEvents(state.wakeUpBy(kNoDeadline), true);
  }
  if (handlerRan()) return {};
  const std::optional<KeyEvent> key = state.keyboard.nextKey();
  return key ? inkeyText(*key) : std::string{};
}

void Pc::keyOn(int trap) {
  state_->service();
  if (!Keyboard::validTrap(trap)) {
    state_->errors.retryAfter(dos_error::kIllegalFunctionCall);
    return;
  }
  state_->keyboard.keyOn(trap);
}

void Pc::keyOff(int trap) {
  state_->service();
  if (!Keyboard::validTrap(trap)) {
    state_->errors.retryAfter(dos_error::kIllegalFunctionCall);
    return;
  }
  state_->keyboard.keyOff(trap);
}

void Pc::defineUserKey(int trap, std::uint8_t flags, std::uint8_t scanCode) {
  state_->service();
  if (trap < Keyboard::kFirstUserTrap || trap > Keyboard::kLastUserTrap) {
    state_->errors.retryAfter(dos_error::kIllegalFunctionCall);
    return;
  }
  state_->keyboard.defineUserKey(trap, flags, scanCode);
}

void Pc::onKey(int trap, std::function<void()> handler) {
  state_->service();
  if (!Keyboard::validTrap(trap)) {
    state_->errors.retryAfter(dos_error::kIllegalFunctionCall);
    return;
  }
  state_->keyboard.setHandler(trap, std::move(handler));
}

std::uint8_t Pc::peek(std::uint16_t segment, std::uint16_t offset) {
  state_->service();
  const std::uint32_t address = linearAddress(segment, offset);
  switch (address) {
    case kKeyboardFlagsAddress:
      return state_->keyboard.flagsByte(state_->backend.lockState());
    case kKeyboardTypeAddress:
      return state_->backend.enhancedKeyboard() ? bios::kEnhancedKeyboardBit : std::uint8_t{0};
    default:
      return 0;
  }
}

std::string Pc::lineInput(std::string_view prompt) {
  print(prompt);
  std::string line;
  TextScreen& text = state_->text;
  for (;;) {
    const std::string key = inkey();
    if (key.size() != 1) continue;  // nothing yet, or an extended key
    const char c = key.front();
    const auto code = static_cast<unsigned char>(c);
    if (c == kEnter) {
      text.newLine();
      return line;
    }
    if (c == kCtrlC) end();
    if (c == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      text.cursorLeft();
      text.print(" ");
      text.cursorLeft();
      continue;
    }
    if (code < kFirstPrintable || code == kDeleteCharacter) continue;
    if (line.size() >= kLineInputLimit) {
      beep();
      continue;
    }
    line.push_back(c);
    text.print(key);
  }
}

}  // namespace platform
