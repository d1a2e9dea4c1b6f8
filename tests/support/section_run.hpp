// One run of a program of the family in a temporary installation, as the
// headless tests of every section drive it: the current directory (the
// installation), a directory of the installed programs beside it, a
// scripted back end, and the program's state object, made at the first
// call and kept for inspection afterwards.
//
//   class DiaryRun : public test_support::SectionRun<diary::Nm2Din> { ... };
//   DiaryRun run;
//   script(run.keys(), {"3", "oat\r"});
//   run.run();
//   EXPECT_EQ(run.row(4), "Put In Foods Eaten");
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/common_module.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/written_text.hpp"

namespace test_support {

// Where the program looks for the other programs of the family.
enum class ProgramPlace {
  Apart,        // a directory of its own, with NUMO installed by installPrograms
  Unspecified,  // none: the current directory, where a test puts NUMO.EXE
};

// How the program is started: which program the common module is built
// for, and where the other programs are.
struct SectionSetup {
  common::ProgramKind kind = common::ProgramKind::Analysis;
  ProgramPlace programs = ProgramPlace::Apart;
};

template <class Program, class Backend = platform::headless::HeadlessBackend>
class SectionRun {
 public:
  explicit SectionRun(platform::headless::Options options = {}, SectionSetup setup = {})
      : backend_(options), setup_(setup) {}
  SectionRun(const SectionRun&) = delete;
  SectionRun& operator=(const SectionRun&) = delete;
  ~SectionRun() = default;

  const std::filesystem::path& directory() const { return current_.path(); }
  const TempDir& dir() const { return current_; }
  Backend& keys() { return backend_; }
  Backend& backend() { return backend_; }
  // Changes to the settings of the PC (drive directories) before it starts.
  void settings(std::function<void(platform::Settings&)> change) { settings_ = std::move(change); }

  // NUMO in the directory of the installed programs.
  void installNumo() const { installProgram(programs_.path(), "numo"); }
  // A file of the current directory ("/" between the parts), and reading
  // it back: empty when it is not there.
  void write(std::string_view relativePath, std::string_view bytes) const {
    current_.write(relativePath, bytes);
  }
  std::string read(std::string_view relativePath) const { return current_.read(relativePath); }
  bool exists(std::string_view relativePath) const { return current_.exists(relativePath); }

  // Starts the program; the state object stays for inspection afterwards.
  platform::headless::Outcome run() {
    return call([this] { program_->run(); });
  }
  // Runs one routine of the program on the state the last run left.
  platform::headless::Outcome call(const std::function<void()>& routine) {
    ensureStarted();
    return platform::headless::run(*pc_, [&](platform::Pc&) { routine(); });
  }
  // Keeps every character written from now on.
  WrittenText& recordWrittenText() {
    ensureStarted();
    pc_->addTextObserver(written_);
    return written_;
  }

  Program& program() { return *program_; }
  common::CommonModule& common() { return *common_; }
  platform::Pc& pc() { return *pc_; }
  const platform::Pc& pc() const { return *pc_; }
  const platform::TextScreen& screen() const { return pc_->textScreen(); }

  // A row without its trailing blanks.
  std::string row(int r) const { return rowText(screen(), r); }
  bool screenShows(std::string_view part) const { return findText(screen(), part).has_value(); }
  std::string dump() const { return screenDump(screen()); }
  ::testing::AssertionResult hasColors(int r, int column, int length, Colors colors) const {
    return test_support::hasColors(screen(), r, column, length, colors);
  }

 protected:
  // The PC, the common module and the program, made once.
  void ensureStarted() {
    if (pc_) return;
    platform::Settings settings =
        setup_.programs == ProgramPlace::Apart
            ? platform::headless::settingsFor(directory(), programs_.path())
            : platform::headless::settingsFor(directory());
    if (settings_) settings_(settings);
    pc_ = std::make_unique<platform::Pc>(backend_, settings);
    common_ = std::make_unique<common::CommonModule>(*pc_, setup_.kind);
    program_ = std::make_unique<Program>(*common_);
  }

 private:
  TempDir current_;
  TempDir programs_;
  Backend backend_;
  SectionSetup setup_;
  std::function<void(platform::Settings&)> settings_;
  WrittenText written_;  // made before the Pc that tells it, so it outlives it
  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<common::CommonModule> common_;
  std::unique_ptr<Program> program_;
};

// The names the section tests use, for their namespaces:
//   namespace din_test { using namespace test_support::section_names; ... }
namespace section_names {
namespace fs = std::filesystem;
using platform::NamedKey;
using platform::headless::Outcome;
using Kind = platform::headless::Outcome::Kind;
using test_support::Configuration;
using test_support::DataFile;
using test_support::Key;
using test_support::kStoredBlanks;
using test_support::kStoredMaster;
using test_support::kStoredSecret;
using test_support::Person;
using test_support::personnelBytes;
using test_support::record68;
using test_support::script;
using test_support::storedPasswordOf;
using test_support::WrittenText;
}  // namespace section_names

}  // namespace test_support
