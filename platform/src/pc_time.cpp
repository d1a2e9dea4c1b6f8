// Time on the Pc: pauses, the periodic timer, the idle pass, the clock, the
// speaker and the free-memory figure.
#include <algorithm>
#include <string>

#include "pc_state.hpp"
#include "platform/pc.hpp"

namespace platform {
namespace {

// FRE(0): the conventional memory of the emulated PC less DOS and the
// loaded program. A fixed figure: nothing the programs do changes it, and
// it stays within six digits.
constexpr long kConventionalMemory_bytes = 655360;
constexpr long kDosResident_bytes = 61440;
constexpr long kProgramImage_bytes = 182272;

// A field of the clock with leading zeros ("03", "1990").
std::string padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

void Pc::sleep(std::chrono::milliseconds duration) {
  State& state = *state_;
  const TimePoint deadline = state.backend.now() + duration;
  state.service();
  if (duration <= std::chrono::milliseconds::zero()) return;
  state.backend.notePause(duration);
  while (state.backend.now() < deadline) {
    state.present(false);
    state.waitForEvents(state.wakeUpBy(deadline), false);
  }
}

void Pc::onTimer(std::chrono::milliseconds period, std::function<void()> handler) {
  state_->service();
  state_->timer.install(period, std::move(handler), state_->backend.now());
}

void Pc::timerOn() {
  state_->service();
  state_->timer.start(state_->backend.now());
}

void Pc::timerOff() {
  state_->service();
  state_->timer.stop();
}

void Pc::idle() {
  State& state = *state_;
  state.keyTrapHeld = false;  // a poll, like inkey
  state.service();
  state.present(false);
  // Until the timer's next event; with nothing due, until a key comes,
  // which joins the keyboard buffer.
  const TimePoint until = state.wakeUpBy(kNoDeadline);
  state.waitForEvents(until, until == kNoDeadline);
}

std::string Pc::date() {
  state_->service();
  const CivilTime now = state_->backend.wallClock();
  return padded(now.month, 2) + "-" + padded(now.day, 2) + "-" + padded(now.year, 4);
}

std::string Pc::time() {
  state_->service();
  const CivilTime now = state_->backend.wallClock();
  return padded(now.hour, 2) + ":" + padded(now.minute, 2) + ":" + padded(now.second, 2);
}

void Pc::beep() {
  state_->service();
  state_->backend.beep();
}

long Pc::freeMemory() {
  state_->service();
  return kConventionalMemory_bytes - kDosResident_bytes - kProgramImage_bytes;
}

}  // namespace platform
