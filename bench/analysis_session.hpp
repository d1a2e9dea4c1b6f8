// NM2-ANL on the demo installation, started up to its main menu (ALEX,
// password DEMO) on the terminal stack, with the whole year as the range
// of the analysis. A benchmark then runs one menu item at a time.
#pragma once

#include <stdexcept>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "tool_installation.hpp"
#include "terminal_stack.hpp"

namespace bench {

struct AnalysisSession {
  explicit AnalysisSession(platform::GraphicsMethod graphics = platform::GraphicsMethod::Text)
      : stack(graphics),
        pc(stack, platform::headless::settingsFor(demo.path())),
        common(pc, common::ProgramKind::Analysis),
        anl(common) {
    stack.type("DEMO\r");
    if (platform::headless::run(pc, [this](platform::Pc&) { anl.run(); }).kind !=
            platform::headless::Outcome::Kind::OutOfKeys ||
        !anl.personIsWorked()) {
      throw std::runtime_error("the demo installation did not start up to the menu");
    }
    anl.startDay = 1;
    anl.stopDay = kDaysInDemoYear;
  }

  // Runs one routine of the program; true when it ended by returning.
  template <typename Routine>
  bool run(Routine routine) {
    return platform::headless::run(pc, [&](platform::Pc&) { routine(anl); }).kind ==
           platform::headless::Outcome::Kind::Ended;
  }

  static constexpr int kDaysInDemoYear = 365;

  DemoInstallation demo;
  TerminalStack stack;
  platform::Pc pc;
  common::CommonModule common;
  analysis::Nm2Anl anl;
};

}  // namespace bench
