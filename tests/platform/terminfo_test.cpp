// Whether a terminal type can position the cursor: compiled terminfo
// entries built byte by byte, the directories they are looked for in, and
// the verdict the programs start or refuse by.
#include "platform/terminal/terminfo.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal/capabilities.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform::terminal {
namespace {

namespace fs = std::filesystem;

constexpr int kLegacy = 0432;
constexpr int kExtended = 01036;
constexpr std::size_t kCursorAddress = 10;
constexpr int kAbsent = -1;
constexpr int kCancelled = -2;

void put16(std::vector<std::uint8_t>& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// An entry with one boolean, one number and these string offsets. Its
// names and the boolean end on an odd byte, so a pad byte comes before the
// number, as in the files the terminfo compiler writes.
std::vector<std::uint8_t> entry(int magic, const std::vector<int>& strings) {
  const std::string names = "demo|a test terminal.";
  std::vector<std::uint8_t> bytes;
  for (const int value :
       {magic, static_cast<int>(names.size() + 1), 1, 1, static_cast<int>(strings.size()), 4}) {
    put16(bytes, value);
  }
  bytes.insert(bytes.end(), names.begin(), names.end());
  bytes.push_back(0);  // the end of the names
  bytes.push_back(1);  // the boolean
  if (bytes.size() % 2 != 0) bytes.push_back(0);
  put16(bytes, 80);  // the number
  if (magic == kExtended) put16(bytes, 0);
  for (const int offset : strings) put16(bytes, offset);
  bytes.insert(bytes.end(), {'\x1b', '[', 'H', 0});
  return bytes;
}

std::vector<int> stringsWithCursorAddress(int offset) {
  std::vector<int> strings(kCursorAddress + 3, kAbsent);
  strings[kCursorAddress] = offset;
  return strings;
}

TEST(Terminfo, TheCursorAddressStringDecides) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::optional<bool> expected;
  };
  auto cutShort = entry(kLegacy, stringsWithCursorAddress(0));
  cutShort.resize(40);
  auto wrongMagic = entry(kLegacy, stringsWithCursorAddress(0));
  wrongMagic[0] = 0x1B;
  const std::vector<Case> cases{
      {"legacy, present", entry(kLegacy, stringsWithCursorAddress(0)), true},
      {"legacy, absent", entry(kLegacy, stringsWithCursorAddress(kAbsent)), false},
      {"legacy, cancelled", entry(kLegacy, stringsWithCursorAddress(kCancelled)), false},
      {"32-bit numbers, present", entry(kExtended, stringsWithCursorAddress(0)), true},
      {"32-bit numbers, absent", entry(kExtended, stringsWithCursorAddress(kAbsent)), false},
      {"fewer strings than cursor_address's place", entry(kLegacy, {0, 0, 0}), false},
      {"cut inside the string offsets", cutShort, std::nullopt},
      {"not an entry", wrongMagic, std::nullopt},
      {"empty", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entryHasCursorAddress(c.bytes), c.expected) << c.what;
  }
}

TEST(Terminfo, EntriesAreFoundByLetterOrHexDirectoryInSearchOrder) {
  test_support::TempDir dir;
  const auto present = entry(kLegacy, stringsWithCursorAddress(0));
  const auto absent = entry(kLegacy, stringsWithCursorAddress(kAbsent));
  dir.write("first/v/vt-like", absent);
  dir.write("second/v/vt-like", present);
  dir.write("second/76/vt-hex", present);
  const std::vector<fs::path> directories{dir.path() / "first", dir.path() / "second"};
  EXPECT_EQ(terminalHasCursorAddress("vt-like", directories), false) << "the first one found";
  EXPECT_EQ(terminalHasCursorAddress("vt-hex", directories), true);
  EXPECT_EQ(terminalHasCursorAddress("unknown", directories), std::nullopt);
  // A type that would lead elsewhere is no name of an entry.
  dir.write("second/v/../x", present);
  for (const std::string_view bad : {"../x", "v/../x", ".hidden", ""}) {
    EXPECT_EQ(terminalHasCursorAddress(bad, directories), std::nullopt) << bad;
  }
}

TEST(Terminfo, SearchDirectoriesFollowTheEnvironment) {
  const auto system = terminfoDirectories({});
  ASSERT_FALSE(system.empty());
  EXPECT_EQ(system.back(), fs::path("/usr/share/terminfo"));

  const auto chosen = terminfoDirectories({"/opt/ti", "/home/ann", "/a::/b"});
  ASSERT_GE(chosen.size(), 5u);
  EXPECT_EQ(chosen[0], fs::path("/opt/ti"));
  EXPECT_EQ(chosen[1], fs::path("/home/ann/.terminfo"));
  EXPECT_EQ(chosen[2], fs::path("/a"));
  EXPECT_EQ(chosen.back(), fs::path("/b"));
  EXPECT_EQ(chosen.size(), 4 + system.size()) << "the empty entry stands for the system's";
}

TEST(Terminfo, TheInstalledEntriesOfDumbAndXtermWhereThereAreAny) {
  const auto directories = terminfoDirectories({});
  const auto dumb = terminalHasCursorAddress("dumb", directories);
  const auto xterm = terminalHasCursorAddress("xterm", directories);
  if (!dumb && !xterm) GTEST_SKIP() << "no terminfo database on this machine";
  if (dumb) {
    EXPECT_FALSE(*dumb);
  }
  if (xterm) {
    EXPECT_TRUE(*xterm);
  }
}

TEST(TerminalCapabilities, WhichTerminalsCanShowThePrograms) {
  struct Case {
    std::string_view term;
    std::optional<bool> cursorAddress;
    bool shows;
  };
  for (const Case& c : {Case{"dumb", std::nullopt, false}, Case{"dumb", true, false},
                        Case{"xterm-256color", true, true}, Case{"emacs", false, false},
                        Case{"vt-unknown", std::nullopt, true}, Case{"", std::nullopt, true}}) {
    EXPECT_EQ(positionsCursor(c.term, c.cursorAddress), c.shows) << c.term;
  }
}

}  // namespace
}  // namespace platform::terminal
