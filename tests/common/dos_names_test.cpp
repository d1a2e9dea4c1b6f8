// The checks of typed DOS names: directories in the family's form and data
// file base names, accepted in the form the files keep, or refused with why.
#include "common/dos_names.hpp"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

struct NameCase {
  std::string typed;
  std::string kept;     // when accepted
  std::string problem;  // empty when accepted
};

class DosDirectory : public ::testing::TestWithParam<NameCase> {};

TEST_P(DosDirectory, IsKeptOrRefused) {
  const NameCheck check = checkDosDirectory(GetParam().typed);
  EXPECT_EQ(check.problem, GetParam().problem);
  EXPECT_EQ(check.name, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DosDirectory,
    ::testing::Values(
        NameCase{"", "", ""}, NameCase{"  ", "", ""}, NameCase{" c:\\diet ", "C:\\DIET\\", ""},
        NameCase{"C:", "C:", ""}, NameCase{"C:\\", "C:\\", ""}, NameCase{"\\", "\\", ""},
        NameCase{"people\\old.1\\", "PEOPLE\\OLD.1\\", ""},
        NameCase{"A:\\12345678.123\\", "A:\\12345678.123\\", ""},
        NameCase{"A:\\123456789\\", "", "123456789 is longer than 8 characters"},
        NameCase{"DIET.ABCD", "", "DIET.ABCD has an extension of more than 3 characters"},
        NameCase{"A.B.C", "", "A.B.C has two points"},
        NameCase{".DIET", "", "a name cannot begin with a point"},
        NameCase{"DIET\\\\FOOD", "", "a directory name between two \\ is missing"},
        NameCase{"..\\", "", "no . or .. in a directory"},
        NameCase{"DI ET", "", "DOS does not allow a blank in a name"},
        NameCase{"DI?ET", "", "DOS does not allow \"?\" in a name"},
        NameCase{"1:\\DIET", "", "a drive is one letter and a colon in front, as in C:\\DIET\\"},
        NameCase{"C:/DIET", "", "DOS directories are separated by \\"}));

class DataFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(DataFileName, IsKeptOrRefused) {
  const NameCheck check = checkDataFileName(GetParam().typed);
  EXPECT_EQ(check.problem, GetParam().problem);
  EXPECT_EQ(check.name, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileName,
    ::testing::Values(NameCase{" jane ", "JANE", ""}, NameCase{"J_DOE-1", "J_DOE-1", ""},
                      NameCase{"", "", "a data file needs a name"},
                      NameCase{"JANE.PRS", "",
                               "the name of a data file has no extension: .PRS is added"},
                      NameCase{"JOHNSMITH", "", "a data file name has at most 8 characters"},
                      NameCase{"JO/HN", "", "DOS does not allow \"/\" in a name"},
                      NameCase{"dietprs", "", "DIETPRS is the personnel file's own name"},
                      NameCase{"J\x82N", "", "DOS does not allow that character in a name"}));

}  // namespace
}  // namespace common
