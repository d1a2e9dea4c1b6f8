// The test back end: a key script, a virtual clock, a captured printer.
#include "platform/headless/headless_backend.hpp"

#include <algorithm>
#include <utility>

#include "platform/unwind.hpp"

namespace platform::headless {
namespace {

// The virtual clock starts well past the clock's epoch so that no time
// computed before it is negative.
constexpr std::chrono::hours kClockOrigin{24};

}  // namespace

// A print job whose text joins printerText() when it is handed over. It
// takes the time holdPrinter() set on the virtual clock, from the first
// look at it on.
class CapturedJob final : public PrinterJob {
 public:
  explicit CapturedJob(HeadlessBackend& backend) : backend_(backend), hold_(backend.printerHold_) {}
  int write(std::string_view text) override {
    if (backend_.printerWriteError_ != 0) return backend_.printerWriteError_;
    text_ += text;
    return 0;
  }
  std::optional<int> advance() override {
    if (!doneAt_) {
      doneAt_ = backend_.now_ + hold_;
    }
    if (backend_.now_ < *doneAt_) {
      return std::nullopt;
    }
    if (backend_.printerWriteError_ != 0) {
      return backend_.printerWriteError_;
    }
    backend_.printerText_ += text_;
    ++backend_.printJobs_;
    return 0;
  }
  JobWait waitingFor(TimePoint) const override {
    JobWait wait;
    wait.lookAgainBy = doneAt_;
    return wait;
  }
  bool textTaken() const override { return backend_.printerTakesText_; }
  void cancel() override { ++backend_.cancelledJobs_; }

 private:
  HeadlessBackend& backend_;
  std::chrono::milliseconds hold_;
  std::string text_;
  std::optional<TimePoint> doneAt_;
};

HeadlessBackend::HeadlessBackend(Options options)
    : options_(options),
      start_(TimePoint{} + kClockOrigin),
      now_(start_),
      lockState_{options.numLock, options.capsLock} {}

HeadlessBackend& HeadlessBackend::type(std::string_view text) {
  for (const char c : text) script_.push_back(typedKey(static_cast<std::uint8_t>(c)));
  return *this;
}

HeadlessBackend& HeadlessBackend::press(NamedKey key, int times, KeyModifiers modifiers) {
  for (int i = 0; i < times; ++i) script_.push_back(keyFor(key, modifiers));
  return *this;
}

HeadlessBackend& HeadlessBackend::press(const KeyEvent& key) {
  script_.push_back(key);
  return *this;
}

HeadlessBackend& HeadlessBackend::typeAhead(std::string_view text) {
  for (const char c : text) typedAhead_.push_back(typedKey(static_cast<std::uint8_t>(c)));
  return *this;
}

HeadlessBackend& HeadlessBackend::typeAhead(NamedKey key) {
  typedAhead_.push_back(keyFor(key));
  return *this;
}

std::chrono::milliseconds HeadlessBackend::elapsed() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - start_);
}

void HeadlessBackend::present(const Frame&) {
  ++presents_;
}

void HeadlessBackend::readKeys(TimePoint deadline, bool wantKey, std::vector<KeyEvent>& out) {
  const bool typedAhead = !typedAhead_.empty();
  out.insert(out.end(), typedAhead_.begin(), typedAhead_.end());
  typedAhead_.clear();
  if (!wantKey) {
    if (deadline > now_) now_ = deadline;
    return;
  }
  if (typedAhead) return;
  if (script_.empty()) throw OutOfKeys{};
  out.push_back(script_.front());
  script_.pop_front();
}

HeadlessBackend& HeadlessBackend::typeWhilePrinting(std::string_view text) {
  for (const char c : text) whilePrinting_.push_back(typedKey(static_cast<std::uint8_t>(c)));
  return *this;
}

void HeadlessBackend::holdPrinter(std::chrono::milliseconds duration, bool takesText) {
  printerHold_ = duration;
  printerTakesText_ = takesText;
}

void HeadlessBackend::waitForHost(std::span<const HostReadiness>, TimePoint deadline,
                                  std::vector<KeyEvent>& out) {
  out.insert(out.end(), typedAhead_.begin(), typedAhead_.end());
  typedAhead_.clear();
  if (!whilePrinting_.empty()) {
    out.insert(out.end(), whilePrinting_.begin(), whilePrinting_.end());
    whilePrinting_.clear();
    return;
  }
  if (deadline == TimePoint::max()) {
    throw OutOfKeys{};  // nothing would ever end the wait
  }
  now_ = std::max(now_, deadline);
}

CivilTime HeadlessBackend::wallClock() {
  using namespace std::chrono;
  const CivilTime& start = options_.wallClockStart;
  const sys_days startDay{year{start.year} / month{static_cast<unsigned>(start.month)} /
                          day{static_cast<unsigned>(start.day)}};
  const sys_seconds moment = startDay + hours{start.hour} + minutes{start.minute} +
                             seconds{start.second} + duration_cast<seconds>(elapsed());
  const sys_days today = floor<days>(moment);
  const year_month_day date{today};
  const hh_mm_ss<seconds> clock{moment - today};
  return CivilTime{static_cast<int>(date.year()),
                   static_cast<int>(static_cast<unsigned>(date.month())),
                   static_cast<int>(static_cast<unsigned>(date.day())),
                   static_cast<int>(clock.hours().count()),
                   static_cast<int>(clock.minutes().count()),
                   static_cast<int>(clock.seconds().count())};
}

void HeadlessBackend::beep() {
  ++beeps_;
  events_.emplace_back("beep");
}

void HeadlessBackend::notePause(std::chrono::milliseconds duration) {
  events_.push_back("sleep " + std::to_string(duration.count()));
}

PrinterOpen HeadlessBackend::openPrinter(const Settings&) {
  if (printerOpenError_ != 0) return {nullptr, printerOpenError_};
  return {std::make_unique<CapturedJob>(*this), 0};
}

Outcome run(Pc& pc, const std::function<void(Pc&)>& program) {
  try {
    program(pc);
    return Outcome{Outcome::Kind::Ended, 0, {}, {}};
  } catch (const ProgramEnd& end) {
    return Outcome{Outcome::Kind::Ended, end.exitCode, {}, {}};
  } catch (const ProgramStart& start) {
    return Outcome{Outcome::Kind::Started, 0, start.programName, start.executable};
  } catch (const OutOfKeys&) {
    return Outcome{Outcome::Kind::OutOfKeys, 0, {}, {}};
  }
}

Settings settingsFor(const std::filesystem::path& directory,
                     const std::filesystem::path& programDirectory) {
  Settings settings;
  settings.startDirectory = directory;
  settings.programDirectory = programDirectory;
  settings.graphics = GraphicsMethod::Text;
  return settings;
}

}  // namespace platform::headless
