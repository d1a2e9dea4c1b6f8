// NM2-DIN on the demo installation (ALEX, password DEMO, a diary of the
// whole year), started up to its menu on the terminal stack, working on
// today (15 March 1990, day 74, a day of some twenty entries). A benchmark
// then runs one routine at a time.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "common/common_module.hpp"
#include "tool_installation.hpp"
#include "diary/nm2_din.hpp"
#include "terminal_stack.hpp"

namespace bench {

struct DiarySession {
  DiarySession()
      : pc(stack, platform::headless::settingsFor(demo.path())),
        common(pc, common::ProgramKind::Analysis),
        din(common) {
    stack.type("DEMO\r");
    if (platform::headless::run(pc, [this](platform::Pc&) { din.run(); }).kind !=
            platform::headless::Outcome::Kind::OutOfKeys ||
        !din.personIsWorked()) {
      throw std::runtime_error("the demo installation did not start up to the diary's menu");
    }
  }

  // Runs one routine of the program; true when it ended by returning.
  template <typename Routine>
  bool run(Routine routine) {
    return platform::headless::run(pc, [&](platform::Pc&) { routine(din); }).kind ==
           platform::headless::Outcome::Kind::Ended;
  }

  std::filesystem::path peopleFile(const char* name) const { return demo.path() / "PEOPLE" / name; }

  DemoInstallation demo;
  TerminalStack stack;
  platform::Pc pc;
  common::CommonModule common;
  diary::Nm2Din din;
};

}  // namespace bench
