// Capabilities from recorded environments and replies of real terminal
// families, and the start-up query that asks for them.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/capabilities.hpp"
#include "platform/terminal/input_decoder.hpp"
#include "platform/terminal/linux_console.hpp"

namespace platform::terminal {
namespace {

// The replies as a terminal sent them, through the decoder as in the back end.
StartupReplies repliesFrom(std::string_view bytes) {
  InputDecoder decoder;
  DecodedInput out;
  decoder.feed(bytes, TimePoint{}, out);
  EXPECT_TRUE(out.keys.empty());
  StartupReplies replies;
  for (const TerminalReply& reply : out.replies) replies.take(reply);
  return replies;
}

TEST(TerminalCapabilities, RecordedTerminalFamilies) {
  struct Case {
    const char* what;
    TerminalEnvironment environment;
    std::string replies;
    WindowMetrics window;
    Capabilities expected;
  };
  const std::vector<Case> cases{
      {"kitty: keyboard protocol, kitty graphics, cell size by reply",
       {"xterm-kitty", "truecolor", GraphicsMethod::Auto},
       "\x1b[?0u\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;52;c",
       {80, 25, 0, 0},
       {true, GraphicsMethod::Kitty, 10, 20, true, false}},
      {"xterm with sixel: cell size from the window's pixels",
       {"xterm-256color", "", GraphicsMethod::Auto},
       "\x1b[?63;1;2;4;6;9;15;22c",
       {80, 25, 800, 425},
       {false, GraphicsMethod::Sixel, 10, 17, false, false}},
      {"VTE: 24-bit colour, no pixels",
       {"xterm-256color", "truecolor", GraphicsMethod::Auto},
       "\x1b[?65;1;9c",
       {100, 30, 0, 0},
       {true, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"tmux: class 1, a 2 after it; the class number 4 is no sixel",
       {"tmux-256color", "", GraphicsMethod::Auto},
       "\x1b[?1;2c",
       {80, 25, 0, 0},
       {false, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"a 4 only as the class is no sixel",
       {"xterm", "24bit", GraphicsMethod::Auto},
       "\x1b[?4;6c",
       {80, 25, 0, 0},
       {true, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"Linux console",
       {"linux", "", GraphicsMethod::Auto},
       "\x1b[?6c",
       {80, 25, 0, 0},
       {false, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, true}},
      {"kitty graphics refused, sixel in DA1",
       {"foot", "truecolor", GraphicsMethod::Auto},
       "\x1b_Gi=31;EINVAL:bad\x1b\\\x1b[?62;4;22c",
       {80, 25, 0, 0},
       {true, GraphicsMethod::Sixel, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"the setting overrides what was detected",
       {"xterm-kitty", "truecolor", GraphicsMethod::Text},
       "\x1b_Gi=31;OK\x1b\\\x1b[?62;4c",
       {80, 25, 0, 0},
       {true, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"sixel set on a terminal that said nothing: text, not blank pages",
       {"xterm", "", GraphicsMethod::Sixel},
       "",
       {80, 25, 0, 0},
       {false, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"sixel set inside tmux, which answers DA1 without sixel: text",
       {"tmux-256color", "", GraphicsMethod::Sixel},
       "\x1b[?1;2c",
       {80, 25, 0, 0},
       {false, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"sixel set where kitty graphics would be found first: sixel",
       {"wezterm", "", GraphicsMethod::Sixel},
       "\x1b[?65;4;6;22c",
       {80, 25, 0, 0},
       {false, GraphicsMethod::Sixel, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"kitty set and answered",
       {"xterm-kitty", "", GraphicsMethod::Kitty},
       "\x1b_Gi=31;OK\x1b\\\x1b[?62;c",
       {80, 25, 0, 0},
       {false, GraphicsMethod::Kitty, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
      {"kitty set on a terminal that did not answer the graphics test: text",
       {"tmux-256color", "", GraphicsMethod::Kitty},
       "\x1b[?1;2c",
       {80, 25, 0, 0},
       {false, GraphicsMethod::Text, kDefaultCellWidth_px, kDefaultCellHeight_px, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Capabilities got = computeCapabilities(c.environment, repliesFrom(c.replies), c.window);
    EXPECT_EQ(got.trueColor, c.expected.trueColor);
    EXPECT_EQ(got.graphics, c.expected.graphics);
    EXPECT_EQ(got.cellWidth_px, c.expected.cellWidth_px);
    EXPECT_EQ(got.cellHeight_px, c.expected.cellHeight_px);
    EXPECT_EQ(got.kittyKeyboard, c.expected.kittyKeyboard);
    EXPECT_EQ(got.linuxConsole, c.expected.linuxConsole);
  }
}

TEST(TerminalCapabilities, TrueColourOnlyWhenAnnounced) {
  EXPECT_TRUE(announcesTrueColor("truecolor"));
  EXPECT_TRUE(announcesTrueColor("24bit"));
  EXPECT_FALSE(announcesTrueColor(""));
  EXPECT_FALSE(announcesTrueColor("256color"));
  EXPECT_FALSE(announcesTrueColor("yes"));
}

TEST(TerminalCapabilities, TheQueryEndsWithDa1AndAsksOnlyWhatIsOpen) {
  const std::string automatic = startupQuery({"xterm-256color", "", GraphicsMethod::Auto});
  EXPECT_TRUE(automatic.ends_with("\x1b[c")) << "DA1 is the fence";
  EXPECT_NE(automatic.find("\x1b[?u"), std::string::npos);
  EXPECT_NE(automatic.find("\x1b_G"), std::string::npos);
  EXPECT_NE(automatic.find("\x1b[16t"), std::string::npos);

  const std::string forced = startupQuery({"xterm-256color", "", GraphicsMethod::Sixel});
  EXPECT_EQ(forced.find("\x1b_G"), std::string::npos) << "no kitty test when sixel is set";
  const std::string kitty = startupQuery({"xterm-kitty", "", GraphicsMethod::Kitty});
  EXPECT_NE(kitty.find("\x1b_G"), std::string::npos) << "kitty set: its answer decides";
  const std::string text = startupQuery({"xterm-256color", "", GraphicsMethod::Text});
  EXPECT_EQ(text.find("\x1b_G"), std::string::npos);

  const std::string console = startupQuery({"linux", "", GraphicsMethod::Auto});
  EXPECT_EQ(console.find("\x1b_"), std::string::npos) << "the console would print it";
  EXPECT_TRUE(console.ends_with("\x1b[c"));
}

TEST(TerminalCapabilities, RepliesCompleteOnlyWithDa1) {
  StartupReplies replies = repliesFrom("\x1b[?0u\x1b[6;16;8t");
  EXPECT_FALSE(replies.complete());
  replies.take(TerminalReply{TerminalReply::Kind::PrimaryAttributes, {62}});
  EXPECT_TRUE(replies.complete());
}

TEST(TerminalLinuxConsole, KeyboardFlagsGiveTheLockState) {
  struct Case {
    unsigned char flags;
    bool numLock;
    bool capsLock;
  };
  // Bit 0 Scroll Lock, bit 1 NUM Lock, bit 2 CAPS Lock; the defaults in the
  // next nibble do not count.
  for (const Case& c :
       {Case{0x00, false, false}, Case{0x02, true, false}, Case{0x04, false, true},
        Case{0x07, true, true}, Case{0x01, false, false}, Case{0x60, false, false}}) {
    SCOPED_TRACE(int{c.flags});
    const LockState state = lockStateFromKeyboardFlags(c.flags);
    EXPECT_EQ(state.numLock, c.numLock);
    EXPECT_EQ(state.capsLock, c.capsLock);
  }
}

TEST(TerminalLinuxConsole, APseudoTerminalIsNoConsole) {
  const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(readConsoleLockState(fd).has_value());
  ::close(fd);
}

}  // namespace
}  // namespace platform::terminal
