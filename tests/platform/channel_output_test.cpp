// Output channels: "SCRN:" prints at the cursor in the current colours,
// "LPT1:" collects one print job with its own column; printer failures go
// to the error trap.
#include <gtest/gtest.h>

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
