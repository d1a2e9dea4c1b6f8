// The personnel routines on a headless PC, in an installation whose files
// are built byte by byte: the configuration in the current directory, the
// personnel file in its people directory DIET.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/personnel.hpp"
#include "formats/version.hpp"
#include "module_fixture.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"

namespace common::module_test {

using test_support::Configuration;
using test_support::Person;
using test_support::personnelBytes;

// The channel the programs read the personnel file on.
inline constexpr int kPersonnelChannel = 1;

// John (record 2, the default person, password SECRET) and Mary (record 3,
// a password of eight blanks).
inline std::vector<Person> standardPersons() {
  return {{"John", "Smith", std::string(test_support::kStoredSecret), "JOHN"},
          {"Mary", "Jones", std::string(test_support::kStoredBlanks), "MARY"}};
}

class PersonnelRun {
 public:
  PersonnelRun() : personnel(run.module, kPersonnelChannel) {}

  // The configuration, and the standard persons unless a test writes its own.
  void install(const Configuration& config = {}) {
    run.directory.write("NM2-FIG.CNF", test_support::configurationBytes(config));
    writePersonnel(personnelBytes("3", test_support::kCurrentVersion, standardPersons()));
  }
  void writePersonnel(std::string_view bytes) const {
    run.directory.write("DIET/DIETPRS.PRS", bytes);
  }

  // Runs `body`; the first call does first what a program's start-up
  // does before it takes a person: the key traps and the configuration.
  platform::headless::Outcome call(const std::function<void()>& body) {
    return run.run([&] {
      if (!started_) {
        started_ = true;
        CommonModule& m = run.module;
        m.versionText = std::string(formats::kVersionText);
        m.readKeyboardState();
        m.chooseArrowPadMode();
        m.setUpKeys();
        m.readConfiguration();
      }
      body();
    });
  }
  // True when `body` came back, rather than ending the program or running
  // out of keys.
  bool returns(const std::function<void()>& body) {
    bool returned = false;
    call([&] {
      body();
      returned = true;
    });
    return returned;
  }
  void keys(const std::vector<test_support::Key>& keys) { test_support::script(run.backend, keys); }

  std::string row(int r) const { return run.row(r); }
  // `length` characters of a row from `column`, blanks included.
  std::string text(int r, int column, std::size_t length) const {
    return run.pc.textScreen().rowText(r).substr(static_cast<std::size_t>(column - 1), length);
  }
  bool screenShows(std::string_view part) const {
    return test_support::findText(run.pc.textScreen(), part).has_value();
  }
  ::testing::AssertionResult colouredAs(int r, int first, int last, int foreground,
                                        int background) const {
    return test_support::hasColors(run.pc.textScreen(), r, first, last - first + 1,
                                   {foreground, background});
  }

  ModuleRun run;
  Personnel personnel;

 private:
  bool started_ = false;
};

}  // namespace common::module_test
