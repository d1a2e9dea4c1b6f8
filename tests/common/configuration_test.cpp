// The configuration reader against files built byte by byte here.
#include <gtest/gtest.h>

#include "module_fixture.hpp"
#include "tests/support/installation_fixture.hpp"

namespace common {
namespace {

using platform::headless::Outcome;
using module_test::ModuleRun;
using module_test::ModuleSetup;

using test_support::Configuration;
using test_support::configurationBytes;

// Every field set, none to what the reader starts from.
Configuration smithsConfiguration() {
  return {.note = "written by the configuration section",
          .defaultPerson = "SMITH",
          .status = "CONFIGURED 03-01-90",
          .version = "VERSION 2.3A",
          .masterPassword = "vwxyz{|}",  // stored form, as the file holds it
          .passwordProtection = "Y",
          .foodDir = "A:\\FOOD\\",
          .peopleDir = "A:\\DIET\\"};
}

ModuleRun& withConfig(ModuleRun& r, const Configuration& config) {
  r.directory.write("NM2-FIG.CNF", configurationBytes(config));
  r.module.versionText = "VERSION 2.3A";
  return r;
}

TEST(ReadConfiguration, CurrentFile) {
  ModuleRun r;
  Configuration config = smithsConfiguration();
  config.passwordProtection = "  Y ";
  withConfig(r, config);
  r.run([&] {
    r.pc.print("title");
    r.module.readConfiguration();
  });
  const CommonModule& m = r.module;
  EXPECT_TRUE(m.configFound);
  EXPECT_TRUE(m.configCurrent);
  EXPECT_TRUE(m.configured);
  EXPECT_EQ(m.versionMismatch, 0);
  EXPECT_EQ(m.fileVersionText, "VERSION 2.3A" + std::string(13, ' '));
  EXPECT_EQ(m.masterPassword, "vwxyz{|}");
  EXPECT_EQ(m.passwordProtection, "Y");
  EXPECT_EQ(m.defaultPerson, "SMITH   ") << "8 characters, blanks kept";
  EXPECT_EQ(m.foodDir, "A:\\FOOD\\");
  EXPECT_EQ(m.peopleDir, "A:\\DIET\\");
  EXPECT_EQ(r.row(1), "title") << "no prompt";
}

TEST(ReadConfiguration, ShortPasswordKeepsItsBlanks) {
  ModuleRun r;
  Configuration config = smithsConfiguration();
  config.masterPassword = "fgh";
  withConfig(r, config);
  r.run([&] { r.module.readConfiguration(); });
  EXPECT_EQ(r.module.masterPassword, "fgh     ");
}

TEST(ReadConfiguration, OnlyTheFirstTenCharactersOfTheVersionCount) {
  struct Case {
    const char* version;
    bool configCurrent;
    int versionMismatch;
  };
  const Case cases[] = {
      {"VERSION 2.3A", true, 0},
      {"VERSION 2.1", true, 0},
      {"VERSION 2.9Z extra", true, 0},
      {"VERSION 3.0", false, 1},
      {"VERSION 1.2A", false, 1},
      {"version 2.3A", false, 1},
      {"", false, 1},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    Configuration config = smithsConfiguration();
    config.version = c.version;
    withConfig(r, config);
    r.run([&] { r.module.readConfiguration(); });
    SCOPED_TRACE(c.version);
    EXPECT_TRUE(r.module.configFound);
    EXPECT_EQ(r.module.configCurrent, c.configCurrent);
    EXPECT_EQ(r.module.versionMismatch, c.versionMismatch);
    if (c.versionMismatch == 1) {
      // Nothing after the version is read.
      EXPECT_EQ(r.module.peopleDir, "");
      EXPECT_EQ(r.module.foodDir, "");
      EXPECT_EQ(r.module.masterPassword, "");
      EXPECT_EQ(r.module.defaultPerson, "");
      EXPECT_FALSE(r.module.configured);
    } else {
      EXPECT_EQ(r.module.peopleDir, "A:\\DIET\\");
    }
  }
}

TEST(ReadConfiguration, NotConfiguredAnywhereInTheStatus) {
  struct Case {
    const char* status;
    bool configured;
  };
  const Case cases[] = {
      {"NOT CONFIGURED", false},
      {"SYSTEM NOT CONFIGURED", false},
      {"           NOT CONFIGURED", false},  // ends at byte 24
      {"NOT  CONFIGURED", true},
      {"CONFIGURED", true},
      {"", true},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    Configuration config = smithsConfiguration();
    config.status = c.status;
    withConfig(r, config);
    r.run([&] { r.module.readConfiguration(); });
    SCOPED_TRACE(c.status);
    EXPECT_EQ(r.module.configured, c.configured);
    EXPECT_TRUE(r.module.configCurrent);
    EXPECT_EQ(r.module.peopleDir, "A:\\DIET\\") << "the directories are read all the same";
  }
}

TEST(ReadConfiguration, NeverResetsConfigured) {
  ModuleRun r;
  Configuration config = smithsConfiguration();
  config.status = "NOT CONFIGURED";
  withConfig(r, config);
  r.module.configured = true;
  r.run([&] { r.module.readConfiguration(); });
  EXPECT_TRUE(r.module.configured);
}

TEST(ReadConfiguration, DirectoriesTrimmedOnBothSides) {
  struct Case {
    std::string field;
    std::string directory;
  };
  const Case cases[] = {
      {"   C:\\NUMO\\DATA\\   ", "C:\\NUMO\\DATA\\"},
      {"", ""},
      {"B:", "B:"},
      // A directory that fills the whole 62-byte text.
      {std::string(61, 'D') + "\\", std::string(61, 'D') + "\\"},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    Configuration config = smithsConfiguration();
    config.peopleDir = c.field;
    config.foodDir = c.field;
    withConfig(r, config);
    r.run([&] { r.module.readConfiguration(); });
    EXPECT_EQ(r.module.peopleDir, c.directory);
    EXPECT_EQ(r.module.foodDir, c.directory);
  }
}

TEST(ReadConfiguration, LooksOnlyInTheCurrentDirectory) {
  ModuleSetup setup;
  setup.program = ProgramKind::CentralMenu;
  ModuleRun r(setup);
  r.directory.write("DIET/NM2-FIG.CNF", configurationBytes(smithsConfiguration()));
  r.module.versionText = "VERSION 2.3A";
  r.backend.type("x").type(" ");
  r.run([&] { r.module.readConfiguration(); });
  EXPECT_FALSE(r.module.configFound);
}

TEST(ReadConfiguration, MissingInTheAnalysisStartsTheCentralMenu) {
  ModuleRun r;
  r.module.versionText = "VERSION 2.3A";
  r.module.menuProgram = "NUMO.EXE";
  r.directory.write("NUMO.EXE", "");
  r.backend.type("x");
  const Outcome outcome = r.run([&] { r.module.readConfiguration(); });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
  EXPECT_FALSE(r.module.configFound);
  EXPECT_EQ(r.screenLines(), (std::vector<std::string>{
                                 "",
                                 " Without a configuration file, nothing will work",
                                 "",
                                 " Please find the configuration file and try again",
                             }));
  EXPECT_EQ(r.cell(2, 2).foreground, 4);
  EXPECT_EQ(r.cell(2, 2).background, 7);
  EXPECT_EQ(r.cell(4, 40).foreground, 4);
  EXPECT_EQ(r.cell(4, 40).background, 7);
}

TEST(ReadConfiguration, MissingInTheCentralMenuWaitsAndReturns) {
  ModuleSetup setup;
  setup.program = ProgramKind::CentralMenu;
  ModuleRun r(setup);
  r.module.versionText = "VERSION 2.3A";
  r.module.configCurrent = true;
  r.backend.type("x").type("q");
  bool returned = false;
  const Outcome outcome = r.run([&] {
    r.module.readConfiguration();
    returned = true;
  });
  EXPECT_TRUE(returned);
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_FALSE(r.module.configFound);
  EXPECT_FALSE(r.module.configCurrent);
  EXPECT_EQ(r.module.locateResult, LocateResult::FileMissing);
  EXPECT_EQ(r.backend.keysLeft(), 0u);
  EXPECT_EQ(r.screenLines(), (std::vector<std::string>{
                                 "",
                                 " Without a configuration file, nothing will work",
                                 "",
                                 " Please find the configuration file and try again",
                                 "             PRESS ANY KEY",
                             }));
  EXPECT_EQ(r.cell(5, 14).foreground, 7) << "colours 7 on 0 again";
  EXPECT_EQ(r.cell(5, 14).background, 0);
}

TEST(ReadConfiguration, FoundAfterTheDiskIsChanged) {
  ModuleRun r;
  r.module.versionText = "VERSION 2.3A";
  // F9 stands for the user changing the disk while the prompt waits.
  r.backend.press(platform::NamedKey::F9).type("\r");
  r.run([&] {
    r.pc.onKey(
        9, [&] { r.directory.write("NM2-FIG.CNF", configurationBytes(smithsConfiguration())); });
    r.pc.keyOn(9);
    r.module.readConfiguration();
  });
  EXPECT_TRUE(r.module.configFound);
  EXPECT_TRUE(r.module.configCurrent);
  EXPECT_EQ(r.module.locateResult, LocateResult::Opened);
  EXPECT_EQ(r.row(2), "NM2-FIG.CNF is not on this disk") << "the prompt stays for the caller";
}

}  // namespace
}  // namespace common
