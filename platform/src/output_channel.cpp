// OUTPUT channels on "SCRN:" and "LPT1:".
#include <exception>
#include <string>

#include "host_names.hpp"
#include "output_sinks.hpp"
#include "pc_state.hpp"
#include "platform/dos_error.hpp"

namespace platform {

struct OutputChannel::Sink {
  std::unique_ptr<ChannelSink> target;
  bool open = true;
  ~Sink() {
    if (open && target) target->abandon();
  }
};

namespace {

constexpr std::string_view kScreenDevice = "SCRN:";
constexpr std::string_view kPrinterDevice = "LPT1:";
constexpr char kLineEnd = '\n';

}  // namespace

// ---- The printer sink ----

void PrinterSink::print(std::string_view item) {
  for (const char c : item) {
    report_.push_back(c);
    column_ = c == kLineEnd ? 1 : column_ + 1;
  }
}

void PrinterSink::endLine() {
  report_.push_back(kLineEnd);
  column_ = 1;
}

void PrinterSink::tab(int column) {
  if (column_ > column) endLine();
  while (column_ < column) {
    report_.push_back(' ');
    ++column_;
  }
}

void PrinterSink::close() {
  for (;;) {
    const int error = handOver(false);
    if (error == 0 || !errors_.retryAfter(error)) return;
  }
}

// A channel dropped without its close: as the program unwinds (it ends
// while the report is open) the report gets only a short time to reach
// the printer.
void PrinterSink::abandon() noexcept {
  try {
    handOver(std::uncaught_exceptions() > 0);
  } catch (...) {
    // Dropped while unwinding: nothing is left to tell.
  }
}

int PrinterSink::handOver(bool unwinding) {
  if (report_.empty()) {
    job_.reset();
    return 0;
  }
  if (!job_) {
    PrinterOpen opened = backend_.openPrinter(settings_);
    if (!opened.job) return opened.error != 0 ? opened.error : dos_error::kDeviceFault;
    job_ = std::move(opened.job);
  }
  // A failed job is dropped (a command still running is ended); a retry
  // starts a new one.
  const std::unique_ptr<PrinterJob> job = std::move(job_);
  const int error = job->write(report_);
  return error != 0 ? error : wait_(*job, unwinding);
}

// ---- The channel ----

OutputChannel::OutputChannel(Pc& pc, std::unique_ptr<Sink> sink)
    : pc_(&pc), sink_(std::move(sink)) {}
OutputChannel::OutputChannel(OutputChannel&&) noexcept = default;
OutputChannel& OutputChannel::operator=(OutputChannel&&) noexcept = default;
OutputChannel::~OutputChannel() = default;

bool OutputChannel::isPrinter() const {
  return sink_ && sink_->target->isPrinter();
}

void OutputChannel::print(std::string_view item) {
  if (!sink_) return;
  pc_->state_->service();
  while (!sink_->open) {
    if (!pc_->state_->errors.retryAfter(dos_error::kBadFileNumber)) return;
  }
  sink_->target->print(item);
}

void OutputChannel::printLine(std::string_view item) {
  if (!sink_) return;
  pc_->state_->service();
  while (!sink_->open) {
    if (!pc_->state_->errors.retryAfter(dos_error::kBadFileNumber)) return;
  }
  sink_->target->print(item);
  sink_->target->endLine();
}

void OutputChannel::tab(int column) {
  if (!sink_) return;
  pc_->state_->service();
  while (!sink_->open) {
    if (!pc_->state_->errors.retryAfter(dos_error::kBadFileNumber)) return;
  }
  sink_->target->tab(column);
}

void OutputChannel::close() {
  if (!sink_ || !sink_->open) return;
  pc_->state_->service();
  sink_->open = false;
  sink_->target->close();
}

// ---- Opening ----

OutputChannel Pc::openOutput(std::string_view device) {
  State& state = *state_;
  auto channel = [this](std::unique_ptr<ChannelSink> target) {
    auto sink = std::make_unique<OutputChannel::Sink>();
    sink->target = std::move(target);
    return OutputChannel(*this, std::move(sink));
  };
  for (;;) {
    state.service();
    int error = dos_error::kBadFileName;
    if (equalsIgnoringCase(device, kScreenDevice)) {
      return channel(std::make_unique<ScreenSink>(*this));
    }
    if (equalsIgnoringCase(device, kPrinterDevice)) {
      PrinterOpen opened = state.backend.openPrinter(state.settings);
      if (opened.job) {
        auto wait = [&state](PrinterJob& job, bool unwinding) {
          return state.waitForPrintJob(job, unwinding);
        };
        return channel(std::make_unique<PrinterSink>(state.backend, state.settings, state.errors,
                                                     std::move(opened.job), wait));
      }
      error = opened.error != 0 ? opened.error : dos_error::kDeviceFault;
    }
    if (!state.errors.retryAfter(error)) return channel(std::make_unique<NullSink>());
  }
}

}  // namespace platform
