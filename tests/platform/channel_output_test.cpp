// Output channels: "SCRN:" prints at the cursor in the current colours,
// "LPT1:" collects one print job with its own column; printer failures go
// to the error trap.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/headless_harness.hpp"

namespace platform {
namespace {

using headless::Outcome;
using test_support::Harness;

// Writes the same small report on any channel.
void writeReport(OutputChannel& out) {
  out.print("Name");
  out.tab(12);
  out.print("Value");
  out.printLine();
  out.tab(5);
  out.printLine("x");
  out.print("long item");
  out.tab(3);  // past column 3: the next line
  out.print("y");
  out.printLine();
}

TEST(ScreenChannel, PrintsAtTheCursorInTheCurrentColours) {
  Harness h;
  h.pc.locate(3, 1);
  h.pc.color(2, 1);
  OutputChannel out = h.pc.openOutput("SCRN:");
  EXPECT_FALSE(out.isPrinter());
  writeReport(out);
  out.close();
  EXPECT_EQ(h.row(3), "Name       Value");
  EXPECT_EQ(h.row(4), "    x");
  EXPECT_EQ(h.row(5), "long item");
  EXPECT_EQ(h.row(6), "  y");
  EXPECT_TRUE(h.hasColors(3, 1, 16, {2, 1}));
  EXPECT_EQ(h.backend.printJobs(), 0);
}

TEST(PrinterChannel, OneJobWithItsOwnColumn) {
  Harness h;
  h.pc.locate(10, 30);
  OutputChannel out = h.pc.openOutput("lpt1:");
  EXPECT_TRUE(out.isPrinter());
  writeReport(out);
  EXPECT_EQ(h.backend.printerText(), "") << "handed over when closed";
  out.close();
  EXPECT_EQ(h.backend.printerText(), "Name       Value\n    x\nlong item\n  y\n");
  EXPECT_EQ(h.backend.printJobs(), 1);
  EXPECT_EQ(h.pc.cursorRow(), 10) << "the screen is untouched";
  EXPECT_EQ(h.pc.cursorColumn(), 30);
  EXPECT_EQ(h.dump(), "");
}

TEST(PrinterChannel, AChannelLeftOpenIsHandedOverWhenDropped) {
  Harness h;
  {
    OutputChannel out = h.pc.openOutput("LPT1:");
    out.printLine("kept");
  }
  EXPECT_EQ(h.backend.printerText(), "kept\n");
  EXPECT_EQ(h.backend.printJobs(), 1);
}

TEST(PrinterChannel, OpenFailureRetryAndNext) {
  Harness h;
  h.backend.failPrinterOpen(25);
  std::vector<int> codes;
  h.pc.onError([&](int code) {
    codes.push_back(code);
    if (codes.size() == 1) return ErrorAction::Next;
    h.backend.failPrinterOpen(0);  // the printer is switched on
    return ErrorAction::Retry;
  });
  {
    OutputChannel passedOver = h.pc.openOutput("LPT1:");
    passedOver.printLine("nowhere");
    passedOver.close();
  }
  EXPECT_EQ(h.backend.printJobs(), 0);
  OutputChannel retried = h.pc.openOutput("LPT1:");
  retried.printLine("printed");
  retried.close();
  EXPECT_EQ(codes, (std::vector<int>{25, 25}));
  EXPECT_EQ(h.backend.printerText(), "printed\n");
}

TEST(PrinterChannel, WriteFailureAtCloseRetryAndNext) {
  Harness h;
  std::vector<int> codes;
  h.pc.onError([&](int code) {
    codes.push_back(code);
    if (codes.size() == 1) return ErrorAction::Next;
    h.backend.failPrinterWrite(0);
    return ErrorAction::Retry;
  });
  h.backend.failPrinterWrite(57);
  OutputChannel lost = h.pc.openOutput("LPT1:");
  lost.printLine("lost");
  lost.close();
  EXPECT_EQ(h.backend.printJobs(), 0);

  OutputChannel retried = h.pc.openOutput("LPT1:");
  retried.printLine("once");
  retried.close();
  EXPECT_EQ(codes, (std::vector<int>{57, 57}));
  EXPECT_EQ(h.backend.printerText(), "once\n") << "the retried job is printed once";
  EXPECT_EQ(h.backend.printJobs(), 1);
}

TEST(PrinterChannel, UntrappedFailureStopsTheProgram) {
  Harness h;
  h.backend.failPrinterOpen(25);
  const Outcome outcome = h.run([](Pc& pc) { pc.openOutput("LPT1:"); });
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(h.row(1), "Error 25: Device fault");
}

// ---- The wait for the printer ----

using namespace std::chrono_literals;

// The error numbers that reach the trap (which passes over them) and when.
struct TrapLog {
  explicit TrapLog(Harness& h) {
    h.pc.onError([this, &h](int code) {
      codes.push_back(code);
      at.push_back(h.backend.elapsed());
      return ErrorAction::Next;
    });
  }
  std::vector<int> codes;
  std::vector<std::chrono::milliseconds> at;
};

void printOneLine(Pc& pc) {
  OutputChannel out = pc.openOutput("LPT1:");
  out.printLine("report");
  out.close();
}

TEST(PrinterWait, AJobThatDoesNotEndIsGivenUpAtItsTimeLimit) {
  struct Case {
    const char* what;
    bool takesText;
    int error;
  };
  for (const Case& c : {Case{"the command took the report and goes on", true, 57},
                        Case{"the command does not read", false, 25}}) {
    SCOPED_TRACE(c.what);
    Harness h;
    TrapLog trap(h);
    h.backend.holdPrinter(1h, c.takesText);
    h.pc.sleep(5s);  // the time before the hand-over does not count
    printOneLine(h.pc);
    EXPECT_EQ(trap.codes, std::vector<int>{c.error});
    EXPECT_EQ(trap.at, std::vector<std::chrono::milliseconds>{35s});
    EXPECT_EQ(h.backend.cancelledJobs(), 1);
    EXPECT_EQ(h.backend.printJobs(), 0);
  }
}

TEST(PrinterWait, CtrlCGivesTheWaitUpAndTheOtherKeysStay) {
  Harness h;
  TrapLog trap(h);
  h.backend.holdPrinter(1h);
  h.backend.typeWhilePrinting(
      "a\x03"
      "b");
  printOneLine(h.pc);
  EXPECT_EQ(trap.codes, std::vector<int>{57});
  EXPECT_EQ(trap.at, std::vector<std::chrono::milliseconds>{0ms});
  EXPECT_EQ(h.backend.cancelledJobs(), 1);
  EXPECT_EQ(h.pc.inkey(), "a");
  EXPECT_EQ(h.pc.inkey(), "b");
}

// Row 24 as each present showed it.
class RowRecorder : public headless::HeadlessBackend {
 public:
  void present(const Frame& frame) override {
    HeadlessBackend::present(frame);
    const std::string row = frame.text.rowText(24);
    if (shown.empty() || shown.back() != row) shown.push_back(row);
  }
  std::vector<std::string> shown;
};

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

TEST(PrinterWait, ASlowPrinterGetsTheNoticeOnRow24AndTheRowComesBack) {
  struct Case {
    std::chrono::milliseconds takes;
    bool notice;
  };
  for (const Case& c : {Case{5s, true}, Case{400ms, false}}) {
    SCOPED_TRACE(c.takes.count());
    RowRecorder backend;
    Pc pc(backend, headless::settingsFor("/"));
    backend.holdPrinter(c.takes);
    pc.locate(24, 1);
    pc.color(2, 0);
    pc.print("Please have patience");
    pc.locate(3, 7);
    printOneLine(pc);
    EXPECT_EQ(backend.elapsed(), c.takes);
    EXPECT_EQ(backend.printerText(), "report\n");
    std::vector<std::string> expected{padded("Please have patience")};
    if (c.notice) {
      expected.push_back(padded("Waiting for the printer command ..."));
      expected.push_back(padded("Please have patience"));
    }
    pc.present();
    EXPECT_EQ(backend.shown, expected);
    EXPECT_EQ(pc.textScreen().cell(24, 1).foreground, 2) << "the colours come back";
    EXPECT_EQ(pc.cursorRow(), 3);
    EXPECT_EQ(pc.cursorColumn(), 7);
  }
}

TEST(PrinterWait, AReportLeftOpenAsTheProgramEndsGetsAShortTime) {
  Harness h;
  h.backend.holdPrinter(1h);
  const Outcome outcome = h.run([](Pc& pc) {
    OutputChannel out = pc.openOutput("LPT1:");
    out.printLine("half a report");
    pc.end(2);
  });
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(h.backend.elapsed(), 1s);
  EXPECT_EQ(h.backend.cancelledJobs(), 1);
}

TEST(OutputChannels, UnknownDeviceAndPrintingAfterClose) {
  Harness h;
  std::vector<int> codes;
  h.pc.onError([&](int code) {
    codes.push_back(code);
    return ErrorAction::Next;
  });
  OutputChannel unknown = h.pc.openOutput("COM1:");
  unknown.printLine("nowhere");
  OutputChannel screen = h.pc.openOutput("SCRN:");
  screen.close();
  screen.printLine("too late");
  EXPECT_EQ(codes, (std::vector<int>{64, 52}));
  EXPECT_EQ(h.dump(), "");
}

}  // namespace
}  // namespace platform
