// The command line every program of the family answers: --version and
// --help print and succeed, anything else is refused with one usage line.
#include "platform/terminal/program_arguments.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace platform::terminal {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer answer(std::string_view program, std::vector<std::string_view> args) {
  std::ostringstream out, err;
  Answer result;
  result.status = answerArguments(program, args, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

TEST(ProgramArguments, NoArgumentsRunTheProgram) {
  const Answer got = answer("numo", {});
  EXPECT_FALSE(got.status.has_value());
  EXPECT_EQ(got.out + got.err, "");
}

TEST(ProgramArguments, VersionNamesTheFamilyAndTheProjectVersion) {
  for (const std::string_view option : {"--version", "-V"}) {
    const Answer got = answer("nm2-anl", {option});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out,
              "nm2-anl NUMOLOG VERSION 2.3A (numolog " + std::string(projectVersion()) + ")\n");
    EXPECT_EQ(got.err, "");
  }
  EXPECT_FALSE(projectVersion().empty());
}

TEST(ProgramArguments, HelpSaysWhatTheProgramIsAndTheSettings) {
  const Answer got = answer("nm2-req", {"--help"});
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out.rfind("usage: nm2-req [--version | --help]\n", 0), 0u) << got.out;
  EXPECT_NE(got.out.find("NM2-REQ, the daily requirements"), std::string::npos) << got.out;
  EXPECT_NE(got.out.find("NUMOLOG_GRAPHICS"), std::string::npos);
  EXPECT_NE(got.out.find("nm2-req(1)"), std::string::npos);
  EXPECT_EQ(answer("renamed", {"-h"}).status, 0) << "an unknown name still gets help";
}

TEST(ProgramArguments, AnythingElseIsRefusedWithOneUsageLine) {
  const std::vector<std::vector<std::string_view>> refused{
      {"x"}, {"--verbose"}, {"--help", "--version"}, {"--version", "extra"}, {""}, {"-"}};
  for (const auto& args : refused) {
    const Answer got = answer("numo", args);
    EXPECT_EQ(got.status, kUsageStatus) << args.size();
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err.rfind("usage: numo [--version | --help]", 0), 0u) << got.err;
    EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1) << got.err;
  }
}

TEST(ProgramArguments, AProgramNameWithControlBytesIsShownPrintable) {
  const Answer got = answer("nu\x1b]0;x\amo", {"--bad"});
  EXPECT_EQ(got.err.find('\x1b'), std::string::npos) << got.err;
  EXPECT_EQ(got.err.find('\a'), std::string::npos);
}

}  // namespace
}  // namespace platform::terminal
