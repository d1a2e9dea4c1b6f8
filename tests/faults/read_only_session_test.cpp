// Nothing is lost: a whole session of both programs (every menu item, the
// help screens, both reports on the screen and on the printer, every graph
// at both resolutions, persons with and without passwords) over an
// installation whose files and directories are read-only leaves every file
// as it was, byte for byte, and adds none. As root the session runs as an
// unprivileged user, so that the permissions hold; the printer is the
// headless back end's capture.
#include <vector>

#include "tests/faults/fault_fixture.hpp"

namespace faults {
namespace {

using platform::NamedKey;

// Counts the keys asked for while a graphics page is shown: one after each
// graph page.
class RecordingBackend : public platform::headless::HeadlessBackend {
 public:
  void present(const platform::Frame& frame) override {
    HeadlessBackend::present(frame);
    graphicsShown_ = frame.graphics.mode() != 0;
  }
  void readKeys(platform::TimePoint deadline, bool wantKey,
                std::vector<platform::KeyEvent>& out) override {
    if (wantKey && graphicsShown_) ++graphPageWaits;
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }
  int graphPageWaits = 0;

 private:
  bool graphicsShown_ = false;
};

class SessionRun {
 public:
  explicit SessionRun(const test_support::TempDir& dir)
      : pc(backend, platform::headless::settingsFor(dir.path())) {}

  RecordingBackend backend;
  platform::Pc pc;

  std::string run(ProgramEntry program, const std::string& what) {
    const Outcome outcome = platform::headless::run(pc, program);
    std::string line = what + ": ";
    switch (outcome.kind) {
      case Kind::Ended:
        line += "ended " + std::to_string(outcome.exitCode);
        break;
      case Kind::Started:
        line += "started " + outcome.startedProgram;
        break;
      case Kind::OutOfKeys:
        line += "out of keys";
        break;
    }
    return line + "\n";
  }
};

constexpr int kGraphItems = 24;

// The keys of one graph run: a key after each page, a few to spare (they
// reach the menu, which ignores them).
void graphPages(RecordingBackend& backend) {
  backend.type(std::string(kGraphItems + 4, ' '));
}

std::string numoSession(const test_support::TempDir& dir) {
  std::string summary;
  {
    // The help screens of every item, F2 both ways, the highlight moved,
    // keys that choose nothing; then item 6 ends the program.
    SessionRun numo{dir};
    for (char item = '1'; item <= '8'; ++item) numo.backend.type(std::string("7") + item + "  ");
    numo.backend.press(NamedKey::F2).press(NamedKey::F2).press(NamedKey::Down, 3);
    numo.backend.press(NamedKey::Up).type("x9").press(NamedKey::F10).type("6");
    summary += numo.run(menu::numoMain, "NUMO help and menu");
  }
  for (const char* item : {"1", "2", "3", "4", "8"}) {
    SessionRun numo{dir};
    numo.backend.type(item);
    summary += numo.run(menu::numoMain, std::string("NUMO item ") + item);
  }
  return summary;
}

std::string analysisSession(const test_support::TempDir& dir) {
  SessionRun anl{dir};
  auto& keys = anl.backend;
  keys.type("SECRET\r");                                  // the default person's password
  keys.type("13\r\r");                                    // item 1: Mary, who has no password
  keys.type("12\rsecret\r");                              // item 1: John again
  keys.type("2").press(NamedKey::Down, 20).type("\r\r");  // item 2: 20 days back to today
  keys.type("3").press(NamedKey::F10, 2);  // item 3, both pages: every item stays chosen
  keys.type("4");                          // item 4: every graph
  graphPages(keys);
  keys.type("5\rN    5\rY    ");  // item 5 on the screen and the printer
  keys.type("6N    6Y    ");      // item 6 on the screen and the printer
  keys.type("74");                // item 7, then every graph again
  graphPages(keys);
  keys.type("8");  // back to NUMO
  std::string summary = anl.run(analysis::nm2AnlMain, "NM2-ANL");
  summary += "print jobs " + std::to_string(keys.printJobs()) + "\n";
  summary += "graph pages " + std::to_string(keys.graphPageWaits) + "\n";
  const bool reported = keys.printerText().find("JOHN SMITH") != std::string::npos;
  summary += std::string("printed the reports of JOHN SMITH: ") + (reported ? "yes" : "no") + "\n";
  return summary;
}

TEST(ReadOnlySession, EveryItemOfBothProgramsLeavesEveryFileAsItWas) {
  test_support::TempDir dir;
  writeInstallation(dir, {.protection = true});
  const ReadOnlyTree readOnly(dir.path());
  const Snapshot before = snapshot(dir.path());

  const std::optional<std::string> summary =
      inChildWithoutRoot([&] { return numoSession(dir) + analysisSession(dir); });
  if (!summary) GTEST_SKIP() << "cannot run as an unprivileged user here";
  EXPECT_EQ(*summary,
            "NUMO help and menu: ended 0\n"
            "NUMO item 1: started NM2-DIN\n"
            "NUMO item 2: started NM2-ANL\n"
            "NUMO item 3: started NM2-FOD\n"
            "NUMO item 4: started NM2-REQ\n"
            "NUMO item 8: started NM2-CNF\n"
            "NM2-ANL: started NUMO\n"
            "print jobs 2\n"
            "graph pages 48\n"
            "printed the reports of JOHN SMITH: yes\n");
  EXPECT_EQ(differences(before, snapshot(dir.path())), "");
}

}  // namespace
}  // namespace faults
