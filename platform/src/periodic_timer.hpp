// ON TIMER(n) GOSUB with TIMER ON / OFF: one periodic event and its handler.
// The period counts from TIMER ON (or from the installation, when the timer
// was already on).
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/backend.hpp"

namespace platform {

class PeriodicTimer {
 public:
  using Duration = std::chrono::milliseconds;

  void install(Duration period, std::function<void()> handler, TimePoint now) {
    period_ = period;
    handler_ = std::move(handler);
    due_ = now + period_;
  }
  void start(TimePoint now) {
    on_ = true;
    due_ = now + period_;
  }
  void stop() { on_ = false; }

  // When the handler is next due; no value while it cannot fire.
  std::optional<TimePoint> due() const {
    if (!on_ || !handler_ || period_ <= Duration::zero()) return std::nullopt;
    return due_;
  }

  // The handler to run now, if the period is up; the next period starts
  // from now when the program fell behind by more than one period (events
  // do not pile up).
  std::function<void()> take(TimePoint now) {
    const std::optional<TimePoint> next = due();
    if (!next || now < *next) return {};
    due_ += period_;
    if (due_ <= now) due_ = now + period_;
    return handler_;
  }

 private:
  Duration period_{0};
  std::function<void()> handler_;
  bool on_ = false;
  TimePoint due_{};
};

}  // namespace platform
