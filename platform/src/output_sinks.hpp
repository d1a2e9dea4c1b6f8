// Where an output channel's text goes: the screen at the cursor, the
// printer (one job per channel), or nowhere (a device that failed to open
// and was passed over).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "error_reporter.hpp"
#include "platform/backend.hpp"
#include "platform/pc.hpp"
#include "platform/printer.hpp"

namespace platform {

class ChannelSink {
 public:
  virtual ~ChannelSink() = default;
  virtual bool isPrinter() const { return false; }
  virtual void print(std::string_view item) = 0;
  virtual void endLine() = 0;
  virtual void tab(int column) = 0;
  // Ends the channel; failures go to the error trap.
  virtual void close() {}
  // Ends the channel without the error trap (the channel is dropped while
  // the program unwinds): what was collected is handed over if possible.
  virtual void abandon() noexcept {}
};

// "SCRN:": the text screen at the cursor, in the current colours.
class ScreenSink final : public ChannelSink {
 public:
  explicit ScreenSink(Pc& pc) : pc_(pc) {}
  void print(std::string_view item) override { pc_.print(item); }
  void endLine() override { pc_.printLine(); }
  void tab(int column) override { pc_.tab(column); }

 private:
  Pc& pc_;
};

// Waits for a job that has its text to end: 0 or the DOS error of its
// failure. `unwinding`: the program is ending.
using PrintJobWait = std::function<int(PrinterJob& job, bool unwinding)>;

// "LPT1:": the report is collected, with the printer's own column for TAB,
// and handed to the printer as one job when the channel is closed.
class PrinterSink final : public ChannelSink {
 public:
  PrinterSink(Backend& backend, const Settings& settings, ErrorReporter& errors,
              std::unique_ptr<PrinterJob> job, PrintJobWait wait)
      : backend_(backend),
        settings_(settings),
        errors_(errors),
        job_(std::move(job)),
        wait_(std::move(wait)) {}
  bool isPrinter() const override { return true; }
  void print(std::string_view item) override;
  void endLine() override;
  void tab(int column) override;
  void close() override;
  void abandon() noexcept override;

 private:
  // One attempt to hand the report over: 0 or the DOS error number.
  int handOver(bool unwinding);

  Backend& backend_;
  const Settings& settings_;
  ErrorReporter& errors_;
  std::unique_ptr<PrinterJob> job_;
  PrintJobWait wait_;
  std::string report_;
  int column_ = 1;
};

// A device that could not be opened and that the error trap passed over.
class NullSink final : public ChannelSink {
 public:
  void print(std::string_view) override {}
  void endLine() override {}
  void tab(int) override {}
};

}  // namespace platform
