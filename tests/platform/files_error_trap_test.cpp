// File operations and the one error trap: the numbers of the failures,
// Retry / Next / Untrapped, the stop with "Error N: text", record reads, RUN.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/unwind.hpp"
#include "tests/support/headless_harness.hpp"

namespace platform {
namespace {

using headless::Outcome;
using test_support::Harness;

// An error trap that answers from a script and logs the numbers it got.
struct ScriptedTrap {
  std::vector<int> codes;
  std::vector<ErrorAction> answers;
  ErrorTrap trap() {
    return [this](int code) {
      codes.push_back(code);
      const std::size_t i = codes.size() - 1;
      return i < answers.size() ? answers[i] : ErrorAction::Next;
    };
  }
};

TEST(OpenErrors, NumbersOfTheFailures) {
  Harness h;
  h.dir.write("DATA.DAT", "abc");
  h.dir.makeDirectory("DIET");
  ScriptedTrap trap;
  h.pc.onError(trap.trap());
  struct Case {
    int channel;
    const char* path;
    int code;
  };
  const std::vector<Case> cases{
      {2, "MISSING.DAT", 53},
      {2, "NODIR\\DATA.DAT", 76},
      {2, "DIET", 75},
      {2, "*.DAT", 64},
      {2, "", 64},
      {0, "DATA.DAT", 52},
      {16, "DATA.DAT", 52},
      {2, "NUMO.EXE", 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    trap.codes.clear();
    EXPECT_FALSE(h.pc.open(c.channel, c.path));
    EXPECT_EQ(trap.codes, std::vector<int>{c.code});
  }
  trap.codes.clear();
  EXPECT_TRUE(h.pc.open(1, "data.dat"));
  EXPECT_FALSE(h.pc.open(1, "DATA.DAT"));
  EXPECT_EQ(trap.codes, std::vector<int>{55});
  EXPECT_FALSE(h.pc.open(3, "DATA.DAT", 0));
  EXPECT_EQ(trap.codes, (std::vector<int>{55, 5}));
}

TEST(OpenErrors, UnreadableFileIsAnAccessError) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Harness h;
  const auto file = h.dir.write("LOCKED.DAT", "x");
  ::chmod(file.c_str(), 0);
  ScriptedTrap trap;
  h.pc.onError(trap.trap());
  EXPECT_FALSE(h.pc.open(1, "LOCKED.DAT"));
  EXPECT_EQ(trap.codes, std::vector<int>{75});
}

TEST(ErrorTrap, RetryRedoesTheWholeOperation) {
  Harness h;
  int calls = 0;
  h.pc.onError([&](int code) {
    ++calls;
    EXPECT_EQ(code, 53);
    h.dir.write("LATE.DAT", "here now");  // the user put the disk in
    return ErrorAction::Retry;
  });
  EXPECT_TRUE(h.pc.open(1, "LATE.DAT"));
  EXPECT_EQ(calls, 1);
}

TEST(ErrorTrap, WithoutATrapOrUntrappedTheProgramStops) {
  struct Case {
    bool trapInstalled;
    const char* printedBefore;
    int errorRow;
  };
  for (const Case c : {Case{false, "", 1}, Case{false, "working", 2}, Case{true, "", 1}}) {
    SCOPED_TRACE(c.printedBefore);
    Harness h;
    if (c.trapInstalled) h.pc.onError([](int) { return ErrorAction::Untrapped; });
    bool returned = false;
    const Outcome outcome = h.run([&](Pc& pc) {
      pc.print(c.printedBefore);
      pc.open(1, "NOFILE.DAT");
      returned = true;
    });
    EXPECT_FALSE(returned);
    EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(h.row(c.errorRow), "Error 53: File not found") << h.dump();
  }
}

TEST(ErrorTrap, TheTrapMayPrintReadKeysFailAgainAndRemoveItself) {
  Harness h;
  h.backend.type("k");
  std::vector<int> codes;
  h.pc.onError([&](int code) {
    codes.push_back(code);
    if (code != 53) return ErrorAction::Next;  // the listing below failed
    h.pc.printLine("Disk prompt");
    EXPECT_EQ(h.pc.inkey(), "k");
    EXPECT_FALSE(h.pc.files("NODIR\\"));
    h.pc.onErrorOff();
    return ErrorAction::Untrapped;
  });
  const Outcome outcome = h.run([](Pc& pc) { pc.open(1, "NOFILE.DAT"); });
  EXPECT_EQ(codes, (std::vector<int>{53, 76}));
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_FALSE(h.pc.errorTrapSet());
  EXPECT_EQ(h.row(1), "Disk prompt");
  EXPECT_EQ(h.row(2), "Error 53: File not found");
}

TEST(ErrorTrap, TheTrapMayEndTheProgram) {
  Harness h;
  h.pc.onError([&](int) -> ErrorAction { h.pc.end(2); });
  const Outcome outcome = h.run([](Pc& pc) { pc.open(1, "NOFILE.DAT"); });
  EXPECT_EQ(outcome.exitCode, 2);
}

TEST(Records, BytesPastTheEndReadAsZeros) {
  Harness h;
  h.dir.write("TEN.DAT", "0123456789");
  ASSERT_TRUE(h.pc.open(1, "TEN.DAT", 4));
  const auto asText = [](std::span<const std::uint8_t> record) {
    return std::string(record.begin(), record.end());
  };
  EXPECT_EQ(asText(h.pc.getRecord(1, 1)), "0123");
  EXPECT_EQ(asText(h.pc.getRecord(1, 3)), std::string("89\0\0", 4));
  EXPECT_EQ(asText(h.pc.getRecord(1, 4)), std::string(4, '\0'));
  EXPECT_EQ(asText(h.pc.getRecord(1, 100000)), std::string(4, '\0'));
  EXPECT_EQ(asText(h.pc.getRecord(1, 2)), "4567");
}

// Records far enough apart to need more than one read of the file: each is
// its own number in text, so that a record from the wrong place shows.
TEST(Records, ReadInAnyOrderAcrossAFileLargerThanOneRead) {
  Harness h;
  constexpr int kLength = 60;
  constexpr int kRecords = 1000;  // 60000 bytes
  std::string file;
  for (int n = 1; n <= kRecords; ++n) {
    std::string record = std::to_string(n);
    record.resize(kLength, '.');
    file += record;
  }
  h.dir.write("BIG.DAT", file);
  ASSERT_TRUE(h.pc.open(1, "BIG.DAT", kLength));
  const auto numberOf = [&h](long n) {
    const std::span<const std::uint8_t> record = h.pc.getRecord(1, n);
    return std::stol(std::string(record.begin(), record.end()));
  };
  for (const long n : {1L, 2L, 273L, 274L, 275L, 999L, 1000L, 3L, 500L, 274L, 1L}) {
    EXPECT_EQ(numberOf(n), n);
  }
  for (long n = 1; n <= kRecords; ++n) ASSERT_EQ(numberOf(n), n);
  EXPECT_EQ(h.pc.getRecord(1, kRecords + 1)[0], 0);
}

TEST(Records, AChannelOpenedAgainReadsItsNewFile) {
  Harness h;
  h.dir.write("A.DAT", "aaaabbbb");
  h.dir.write("B.DAT", "ccccdddd");
  ASSERT_TRUE(h.pc.open(1, "A.DAT", 4));
  EXPECT_EQ(h.pc.getRecord(1, 1)[0], 'a');
  h.pc.close(1);
  ASSERT_TRUE(h.pc.open(1, "B.DAT", 4));
  EXPECT_EQ(h.pc.getRecord(1, 2)[0], 'd');
  h.pc.closeAll();
  ASSERT_TRUE(h.pc.open(1, "A.DAT", 2));
  EXPECT_EQ(h.pc.getRecord(1, 3)[0], 'b') << "the new record length";
}

TEST(Records, WhatIsAddedToAFileAfterItsEndWasReadIsRead) {
  Harness h;
  const std::filesystem::path path = h.dir.write("GROW.DAT", "0123");
  ASSERT_TRUE(h.pc.open(1, "GROW.DAT", 4));
  EXPECT_EQ(h.pc.getRecord(1, 2)[0], 0);
  std::ofstream(path, std::ios::app) << "4567";
  EXPECT_EQ(h.pc.getRecord(1, 1)[0], '0');
  EXPECT_EQ(h.pc.getRecord(1, 2)[0], '4');
}

TEST(Records, BadRecordNumberAndClosedChannelGiveZerosAfterNext) {
  Harness h;
  h.dir.write("TEN.DAT", "0123456789");
  ScriptedTrap trap;
  h.pc.onError(trap.trap());
  ASSERT_TRUE(h.pc.open(1, "TEN.DAT", 4));
  const std::span<const std::uint8_t> bad = h.pc.getRecord(1, 0);
  EXPECT_EQ(std::string(bad.begin(), bad.end()), std::string(4, '\0'));
  h.pc.close(1);
  const std::span<const std::uint8_t> closed = h.pc.getRecord(1, 1);
  EXPECT_TRUE(std::all_of(closed.begin(), closed.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(trap.codes, (std::vector<int>{63, 52}));
}

TEST(Records, CloseAllFreesEveryChannel) {
  Harness h;
  h.dir.write("A.DAT", "a");
  ScriptedTrap trap;
  h.pc.onError(trap.trap());
  for (int channel = 1; channel <= 15; ++channel) ASSERT_TRUE(h.pc.open(channel, "A.DAT"));
  h.pc.closeAll();
  EXPECT_TRUE(h.pc.open(15, "A.DAT"));
  EXPECT_TRUE(trap.codes.empty());
}

TEST(Run, MissingProgramGoesToTheTrap) {
  Harness h;
  ScriptedTrap trap;
  trap.answers = {ErrorAction::Next};
  h.pc.onError(trap.trap());
  const Outcome gaveUp = h.run([](Pc& pc) { pc.run("NM2-FOD"); });
  EXPECT_EQ(gaveUp.kind, Outcome::Kind::Ended) << "RUN returned after Next";
  EXPECT_EQ(trap.codes, std::vector<int>{53});

  h.pc.onError([&](int) {
    h.dir.write("NM2-FOD.EXE", "MZ");
    return ErrorAction::Retry;  // looks again
  });
  const Outcome started = h.run([](Pc& pc) { pc.run("NM2-FOD"); });
  EXPECT_EQ(started.kind, Outcome::Kind::Started);
  EXPECT_EQ(started.executable, h.dir.path() / "NM2-FOD.EXE");
}

}  // namespace
}  // namespace platform
