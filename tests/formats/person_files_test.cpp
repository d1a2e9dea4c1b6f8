// The files that are a person's: the base name of the data file with any
// extension, in any case, and never one of the installation's own files.
#include <gtest/gtest.h>

#include <string>

#include "formats/person_files.hpp"

namespace {

struct FileCase {
  std::string name;
  std::string fileName;
  std::string baseName;
  bool isThePersons;
};

class PersonFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(PersonFiles, AreThoseOfTheBaseNameButNeverTheInstallations) {
  EXPECT_EQ(formats::personnel::isFileOfPerson(GetParam().fileName, GetParam().baseName),
            GetParam().isThePersons);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PersonFiles,
    ::testing::Values(FileCase{"DataFile", "JOHN.PRS", "JOHN", true},
                      FileCase{"Journal", "JOHN.JRN", "JOHN", true},
                      FileCase{"AnyOtherExtension", "JOHN.BAK", "JOHN", true},
                      FileCase{"WithoutAnExtension", "JOHN", "JOHN", true},
                      FileCase{"InAnyCase", "john.jrn", "JOHN", true},
                      FileCase{"AnotherPerson", "JOHNNY.PRS", "JOHN", false},
                      FileCase{"ALongerBaseName", "JOHN.PRS", "JOHNNY", false},
                      FileCase{"ThePersonnelFile", "DIETPRS.PRS", "DIETPRS", false},
                      FileCase{"AProgram", "NUMO.EXE", "NUMO", false},
                      FileCase{"TheConfiguration", "NM2-FIG.CNF", "NM2-FIG", false},
                      FileCase{"TheLock", "nm2-lock.lck", "NM2-LOCK", false},
                      FileCase{"NoBaseName", ".PRS", "", false}),
    [](const auto& p) { return p.param.name; });

}  // namespace
