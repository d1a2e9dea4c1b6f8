// Event servicing: keys from the back end into the traps and the keyboard
// buffer, trap and timer handlers one at a time, and the periodic present.
#include <algorithm>
#include <vector>

#include "pc_state.hpp"
#include "platform/flag_scope.hpp"

namespace platform {

Pc::State::State(Pc& pc, Backend& machine, Settings initialSettings)
    : backend(machine),
      settings(std::move(initialSettings)),
      lastPresent(machine.now()),
      errors(pc) {
  text.setObserver(&textObservers);
}

void Pc::State::service() {
  // A handler's own calls leave the keys where they are, so that what it
  // changes (F2 redoes the whole key set-up) is complete before the next key
  // is matched; it gets keys only by waiting for them.
  if (inHandler) return;
  // One look at the clock: this runs at every call into the platform.
  const TimePoint now = backend.now();
  readKeys(now, false);
  dispatchArrivals();
  runDueTimer();
  if (now - lastPresent >= kPresentInterval_ms) present(false);
}

void Pc::State::waitForEvents(TimePoint deadline, bool wantKey) {
  readKeys(deadline, wantKey);
  // Every wait begins with a present, and waiting is no work: the periodic
  // present counts from the end of the wait, so a program that polls the
  // keyboard writes nothing while nothing changes.
  lastPresent = backend.now();
  dispatchArrivals();
  runDueTimer();
}

TimePoint Pc::State::wakeUpBy(TimePoint limit) const {
  if (inHandler) return limit;
  const std::optional<TimePoint> due = timer.due();
  return due ? std::min(limit, *due) : limit;
}

void Pc::State::present(bool cursorVisible) {
  backend.present(Frame{text, graphics, cursorVisible && screenMode == 0});
  lastPresent = backend.now();
}

void Pc::State::readKeys(TimePoint deadline, bool wantKey) {
  std::vector<KeyEvent> keys;
  backend.readKeys(deadline, wantKey, keys);
  arrivals.insert(arrivals.end(), keys.begin(), keys.end());
}

// Keys are matched in the order they arrived, each after the handler of the
// key before it has run, so that a handler that changes the traps (F2 redoes
// the key set-up) decides how the next key is taken. A handler that waits
// for keys gets the ordinary ones; trapped ones wait in `pendingTraps` until
// it is done.
void Pc::State::dispatchArrivals() {
  for (;;) {
    runPendingTraps();
    if (keyTrapHeld || arrivals.empty()) return;
    const KeyEvent key = arrivals.front();
    arrivals.pop_front();
    const Keyboard::ArrivalResult result = keyboard.arrive(key, backend.lockState());
    switch (result.kind) {
      case Keyboard::Arrival::Trapped:
        pendingTraps.push_back(result.trap);
        break;
      case Keyboard::Arrival::Refused:
        backend.beep();  // the keyboard buffer is full
        break;
      case Keyboard::Arrival::Buffered:
        break;
    }
  }
}

// A trap switched off before its handler could run forgets the key.
void Pc::State::runPendingTraps() {
  while (!inHandler && !keyTrapHeld && !pendingTraps.empty()) {
    const int trap = pendingTraps.front();
    pendingTraps.pop_front();
    if (!keyboard.isOn(trap)) continue;
    ++keyHandlersRun;
    keyTrapHeld = true;
    runHandler(keyboard.handler(trap));
  }
}

void Pc::State::runDueTimer() {
  if (inHandler || !timer.due()) return;  // the clock is read only while the timer is on
  runHandler(timer.take(backend.now()));
}

void Pc::State::runHandler(const std::function<void()>& handler) {
  if (!handler) return;
  // Marks the handler as running for as long as it runs, however it is left.
  const FlagScope running(inHandler);
  handler();
}

std::string inkeyText(const KeyEvent& key) {
  if (key.isExtended()) return std::string{'\0', static_cast<char>(key.scanCode)};
  return std::string(1, static_cast<char>(key.character));
}

}  // namespace platform
