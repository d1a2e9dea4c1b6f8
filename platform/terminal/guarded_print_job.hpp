// A print job of the host printer whose command's process group the
// signal guard knows while the command runs, so that the crash path (a
// fatal signal, a forced exit) ends it too.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/printer.hpp"
#include "platform/terminal/signal_guard.hpp"

namespace platform::terminal {

class GuardedPrintJob final : public PrinterJob {
 public:
  GuardedPrintJob(std::unique_ptr<PrinterJob> job, SignalGuard& signals)
      : job_(std::move(job)), signals_(signals) {
    signals_.setChildGroup(job_->processGroup());
  }
  ~GuardedPrintJob() override {
    job_.reset();
    signals_.setChildGroup(0);
  }
  GuardedPrintJob(const GuardedPrintJob&) = delete;
  GuardedPrintJob& operator=(const GuardedPrintJob&) = delete;

  int write(std::string_view text) override { return job_->write(text); }
  std::optional<int> advance() override {
    const std::optional<int> result = job_->advance();
    if (result) {
      signals_.setChildGroup(0);
    }
    return result;
  }
  JobWait waitingFor(TimePoint now) const override { return job_->waitingFor(now); }
  bool textTaken() const override { return job_->textTaken(); }
  void cancel() override {
    job_->cancel();
    signals_.setChildGroup(0);
  }
  int processGroup() const override { return job_->processGroup(); }

 private:
  std::unique_ptr<PrinterJob> job_;
  SignalGuard& signals_;
};

}  // namespace platform::terminal
