// Bytes from files reach the terminal only escaped: a CSV header, a
// configuration's directory and a person's name from the personnel file
// can hold control sequences (a screen clear, a window title), and every
// message, note and prompt of nm2-data shows them as \xHH.
#include <sstream>

#include "tool_fixture.hpp"
#include "tools/escaping_stream.hpp"

namespace tools_test {
namespace {

// No control byte but the line ends (the texts of these tests are ASCII).
::testing::AssertionResult printableOnly(const std::string& text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c != '\n' && (code < ' ' || code >= 0x7F)) {
      return ::testing::AssertionFailure() << "byte " << int{code} << " in: " << text;
    }
  }
  return ::testing::AssertionSuccess();
}

class OutputEscaping : public ToolTest {};

TEST_F(OutputEscaping, AHeaderWithAScreenClearIsShownEscaped) {
  makeSimpleInstallation();
  writeFile(root / "days.csv", "day,\x1b[2J,\x1b]0;owned\a\n1,2,3\n");
  const RunResult result = run({"import", dir.string(), "jsmith", (root / "days.csv").string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_TRUE(printableOnly(result.err));
  EXPECT_NE(result.err.find("\\x1B[2J"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("\\x1B]0;owned\\x07"), std::string::npos) << result.err;
}

TEST_F(OutputEscaping, AConfigurationDirectoryWithATitleSequenceIsShownEscaped) {
  makeSimpleInstallation();
  // The people directory renamed, on the disk and in record 4, to a name
  // that sets the terminal's window title.
  const std::string title = "\x1b]0;owned\a";
  fs::rename(dir / "PEOPLE", dir / title);
  std::string config = fileText(dir / "NM2-FIG.CNF");
  config.replace(3 * kRecord68, kRecord68, record68({{0, title + "\\"}}));
  writeFile(dir / "NM2-FIG.CNF", config);
  writeFile(root / "days.csv", "day,protein\n1,5\n");

  const RunResult result = run({"import", dir.string(), "jsmith", (root / "days.csv").string()});
  EXPECT_EQ(result.status, tools::kExitOk) << result.err;
  EXPECT_TRUE(printableOnly(result.out));
  EXPECT_EQ(result.out, "imported 1 days into \\x1B]0;owned\\x07\\JSMITH.PRS\n");
}

TEST_F(OutputEscaping, APersonsNameIsEscapedInThePasswordPrompt) {
  fs::create_directories(dir / "DIET");
  writeFile(dir / "NM2-FIG.CNF",
            test_support::configurationBytes(
                {.defaultPerson = "ANN", .passwordProtection = "Y", .peopleDir = "DIET\\"}));
  writeFile(dir / "DIET" / "DIETPRS.PRS",
            personnelHeader("2") + personRecord({"ANN\x1b[2J", "LEE",
                                                 std::string(test_support::kStoredSecret), "ANN"}));
  writeFile(dir / "DIET" / "ANN.PRS", test_support::DataFile().bytes());
  passwords.answers.push_back("SECRET");
  const RunResult result = run({"export", dir.string(), "ann"});
  EXPECT_EQ(result.status, tools::kExitOk) << result.err;
  ASSERT_EQ(passwords.prompts.size(), 1u);
  EXPECT_TRUE(printableOnly(passwords.prompts[0]));
  EXPECT_EQ(passwords.prompts[0], "Password for ANN\\x1B[2J LEE: ");
}

TEST(EscapingStream, PrintableCharactersPassAndEveryControlOrStrayByteIsEscaped) {
  struct Case {
    std::string written;
    std::string shown;
  };
  const Case cases[] = {
      {"cr\xC3\xA8me\n", "cr\xC3\xA8me\n"},  // è passes as UTF-8
      {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},  // the euro sign
      {"a\x1B[2J", "a\\x1B[2J"},             // ESC
      {"\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J"},  // CSI as a C1 control
      {"\x9B"
       "2J",
       "\\x9B2J"},                 // a stray continuation byte
      {"\xC0\xAF", "\\xC0\\xAF"},  // an overlong slash
      {"\xE2\x82"
       "x",
       "\\xE2\\x82x"},                      // a sequence cut short
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"end\xC3", "end\\xC3"},              // unfinished at the end
  };
  for (const Case& c : cases) {
    std::ostringstream target;
    {
      tools::EscapingStream stream(target);
      stream << c.written;
    }
    EXPECT_EQ(target.str(), c.shown) << c.written;
  }
}

TEST_F(OutputEscaping, ArgumentsEchoedInMessagesAreEscaped) {
  const RunResult result = run({"\x1b[2Jimport", dir.string()});
  EXPECT_EQ(result.status, tools::kExitUsage);
  EXPECT_TRUE(printableOnly(result.err));
  EXPECT_NE(result.err.find("unknown command '\\x1B[2Jimport'"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace tools_test
