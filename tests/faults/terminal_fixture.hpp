// The built programs in a real terminal (tmux) over a fault test's
// installation, and what the terminal must look like after they end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/faults/fault_fixture.hpp"
#include "tests/support/tmux_session.hpp"

namespace faults {

using test_support::TmuxSession;

inline const fs::path kBinDir = NUMOLOG_BIN_DIR;

inline constexpr std::string_view kNumoMenu = "CENTRAL MENU";
inline constexpr std::string_view kAnalysisMenu = "What do you want to do?";

using Environment = std::vector<std::pair<std::string, std::string>>;

// `program` ("numo", "nm2-anl") started in the installation's directory,
// the graphs drawn as text.
inline TmuxSession startInTerminal(std::string_view program, const fs::path& directory,
                                   Environment environment = {}) {
  environment.emplace_back("NUMOLOG_GRAPHICS", "text");
  TmuxSession::Options options;
  options.directory = directory;
  options.environment = std::move(environment);
  return TmuxSession({(kBinDir / program).string()}, options);
}

// After the end: cooked mode, the cursor shown, the main screen.
inline void expectTerminalRestored(TmuxSession& tmux) {
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit())) << tmux.sttyAfterExit();
  EXPECT_TRUE(tmux.cursorVisible());
  EXPECT_FALSE(tmux.alternateScreen());
}

}  // namespace faults
