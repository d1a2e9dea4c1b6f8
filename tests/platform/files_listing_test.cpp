// FILES: the names of a directory in columns, "<DIR>" after directories and
// the free space, on a small fixture.
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "tests/support/headless_harness.hpp"

namespace platform {
namespace {

using test_support::Harness;

class Listing : public ::testing::Test {
 protected:
  Listing() {
    h.dir.write("DIETPRS.PRS", "p");
    h.dir.write("nm2-fig.cnf", "c");
    h.dir.write("A long name.txt", "l");
    h.dir.write(".hidden", "h");
    h.dir.makeDirectory("DIET");
    h.pc.onError([this](int code) {
      errors.push_back(code);
      return ErrorAction::Next;
    });
  }
  bool isBytesFree(const std::string& row) {
    return std::regex_match(row, std::regex("[0-9]+ Bytes free"));
  }
  Harness h;
  std::vector<int> errors;
};

TEST_F(Listing, NamesInColumnsThenBytesFree) {
  h.dir.write("ZEBRA", "z");
  ASSERT_TRUE(h.pc.files(""));
  EXPECT_EQ(h.row(1), "A long name.txt     DIET         <DIR>  DIETPRS.PRS         NM2-FIG.CNF");
  EXPECT_EQ(h.row(2), "ZEBRA");
  EXPECT_TRUE(isBytesFree(h.row(3))) << h.dump();
  EXPECT_EQ(h.pc.cursorRow(), 4);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Listing, PatternsDrivesAndEmptyDirectories) {
  h.pc.files("*.PRS");
  EXPECT_EQ(h.row(1), "DIETPRS.PRS");
  EXPECT_TRUE(isBytesFree(h.row(2)));

  h.pc.cls();
  h.pc.files("A:\\DIET\\");
  EXPECT_TRUE(isBytesFree(h.row(1))) << "an empty directory lists only the free space";

  h.pc.cls();
  h.pc.files("nm2-fig.cnf");
  EXPECT_EQ(h.row(1), "NM2-FIG.CNF");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Listing, FailuresGoToTheTrap) {
  EXPECT_FALSE(h.pc.files("NODIR\\"));
  EXPECT_FALSE(h.pc.files("*.XYZ"));
  EXPECT_FALSE(h.pc.files("NOFILE.DAT"));
  EXPECT_EQ(errors, (std::vector<int>{76, 53, 53}));
  EXPECT_EQ(h.row(1), "");
}

TEST_F(Listing, TwoColumnsOnTheFortyColumnScreen) {
  h.pc.screenMode(1);
  h.pc.files("");
  EXPECT_EQ(h.row(1), "A long name.txt     DIET         <DIR>");
  EXPECT_EQ(h.row(2), "DIETPRS.PRS         NM2-FIG.CNF");
}

}  // namespace
}  // namespace platform
