// DOS paths on the host: drives, separators, case, and which part of a path
// is missing; and the look-up of program files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_path.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "platform/unwind.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

class DosPaths : public ::testing::Test {
 protected:
  DosPaths() {
    dir.write("DIET/Smith.prs", "x");
    dir.write("TOP.DAT", "x");
    dir.write("floppy/DISK.TXT", "x");
    settings = headless::settingsFor(dir.path());
    settings.drives['B' - 'A'] = dir.path() / "floppy";
    settings.drives['C' - 'A'] = dir.path() / "gone";
  }
  TempDir dir;
  Settings settings;
};

TEST_F(DosPaths, ResolvesDrivesSeparatorsAndCase) {
  struct Case {
    const char* dosPath;
    const char* hostPath;  // relative to the fixture directory
    int error;
    bool exists;
  };
  const std::vector<Case> cases{
      {"DIET\\SMITH.PRS", "DIET/Smith.prs", 0, true},
      {"diet/smith.PRS", "DIET/Smith.prs", 0, true},
      {"A:\\DIET\\SMITH.PRS", "DIET/Smith.prs", 0, true},  // unset drive: the start directory
      {"a:DIET\\SMITH.PRS", "DIET/Smith.prs", 0, true},
      {"\\TOP.DAT", "TOP.DAT", 0, true},
      {"B:\\DISK.TXT", "floppy/DISK.TXT", 0, true},
      {"B:\\NEW.TXT", "floppy/NEW.TXT", 0, false},
      {"A:\\DIET\\NOFILE.PRS", "DIET/NOFILE.PRS", 0, false},  // missing file: the caller's 53
      {"A:\\NODIR\\X.DAT", "NODIR", 76, false},               // missing directory
      {"DIET\\SMITH.PRS\\X", "DIET/SMITH.PRS", 76, false},    // a file is no directory
      {"NODIR\\", "NODIR", 76, false},
      {"C:\\X.DAT", "gone", 76, false},                   // the drive's directory is not there
      {"DIET\\..\\..\\..\\TOP.DAT", "TOP.DAT", 0, true},  // never above the drive
      {"A:\\DIET\\", "DIET", 0, true},
      {"", "", 0, true},
      {"A:X:Y", "X:Y", 64, false},
      {"BAD<NAME", "BAD<NAME", 64, false},
  };
  const DosPathMapper mapper(settings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dosPath);
    const ResolvedPath resolved = mapper.resolve(c.dosPath);
    EXPECT_EQ(resolved.error, c.error);
    EXPECT_EQ(resolved.exists, c.exists);
    const fs::path expected = *c.hostPath == '\0' ? dir.path() : dir.path() / c.hostPath;
    EXPECT_EQ(resolved.path.lexically_normal(), expected.lexically_normal());
  }
}

TEST_F(DosPaths, AnExactMatchComesFirst) {
  dir.write("Data.txt", "mixed");
  dir.write("DATA.TXT", "upper");
  const DosPathMapper mapper(settings);
  EXPECT_EQ(mapper.resolve("Data.txt").path, dir.path() / "Data.txt");
  EXPECT_EQ(mapper.resolve("DATA.TXT").path, dir.path() / "DATA.TXT");
  // Without an exact match the first of the names in byte order.
  EXPECT_EQ(mapper.resolve("data.TXT").path, dir.path() / "DATA.TXT");
}

TEST_F(DosPaths, DriveDirectories) {
  const DosPathMapper mapper(settings);
  EXPECT_EQ(mapper.driveDirectory('b'), dir.path() / "floppy");
  EXPECT_EQ(mapper.driveDirectory('A'), dir.path());
  settings.drives['D' - 'A'] = fs::path("floppy");
  EXPECT_EQ(mapper.driveDirectory('D'), dir.path() / "floppy") << "relative to the start directory";
}

// ---- Program files ----

class ProgramLookUp : public ::testing::Test {
 protected:
  TempDir current;
  TempDir installed;
  headless::HeadlessBackend backend;
  Pc pc{backend, headless::settingsFor(current.path(), installed.path())};
};

TEST_F(ProgramLookUp, CurrentDirectoryInAnyCaseWithOrWithoutExtension) {
  current.write("nm2-anl.exe", "MZ");
  current.write("NUMO", "#!");
  current.makeDirectory("NM2-DIN.EXE");  // a directory is no program
  EXPECT_EQ(pc.findProgram("NM2-ANL.EXE"), current.path() / "nm2-anl.exe");
  EXPECT_EQ(pc.findProgram("NM2-ANL"), current.path() / "nm2-anl.exe");
  EXPECT_EQ(pc.findProgram("NUMO.EXE"), current.path() / "NUMO");
  EXPECT_EQ(pc.findProgram("NM2-DIN.EXE"), std::nullopt);
  EXPECT_EQ(pc.findProgram(""), std::nullopt);
}

TEST_F(ProgramLookUp, ElseTheInstalledExecutableInLowerCase) {
  installed.write("nm2-din", "#!");
  installed.write("NM2-FOD", "#!");
  installed.write("numo", "#!");
  current.write("NUMO.EXE", "MZ");
  EXPECT_EQ(pc.findProgram("NM2-DIN.EXE"), installed.path() / "nm2-din");
  EXPECT_EQ(pc.findProgram("NM2-FOD.EXE"), std::nullopt) << "installed names are lower case";
  EXPECT_EQ(pc.findProgram("NUMO"), current.path() / "NUMO.EXE") << "the current directory first";
}

TEST_F(ProgramLookUp, OpenAndRunUseTheSameLookUp) {
  installed.write("nm2-anl", "#!program");
  EXPECT_TRUE(pc.open(1, "NM2-ANL.EXE", 1));
  EXPECT_EQ(pc.getRecord(1, 1)[0], '#');
  pc.close(1);
  try {
    pc.run("NM2-ANL");
    FAIL() << "run returned";
  } catch (const ProgramStart& start) {
    EXPECT_EQ(start.programName, "NM2-ANL");
    EXPECT_EQ(start.executable, installed.path() / "nm2-anl");
  }
}

}  // namespace
}  // namespace platform
