// Helpers for the headless tests of NM2-DIN: an installation in a temporary
// directory (the configuration, the personnel file and the data files built
// byte by byte by the installation fixture; two food files and the activity
// table through their formats, whose own tests build them byte by byte), a
// scripted run that keeps the program's state, and readers for the screen
// and the files it left.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_module.hpp"
#include "diary/nm2_din.hpp"
#include "formats/activity_table.hpp"
#include "formats/food_file.hpp"
#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/temp_dir.hpp"

namespace din_test {

namespace fs = std::filesystem;
namespace journal = formats::journal;
namespace person_data = formats::person_data;
using platform::NamedKey;
using platform::headless::Outcome;
using test_support::DataFile;
using test_support::Key;
using test_support::script;

// The headless clock starts on 15 March 1990, day 74 of its year.
inline constexpr int kToday = 74;
inline constexpr int kYear = 1990;

// The requirements of the standard person John: the resting calories (RDA
// "RMR Calories") make 75 an hour.
inline constexpr int kCalorieNeeds = 2500;
inline constexpr int kRestingCalories = 1800;

// The foods of the standard installation, by their lasting numbers.
inline constexpr std::int32_t kOatmeal = 1001;
inline constexpr std::int32_t kMilk = 1002;
inline constexpr std::int32_t kButter = 1003;  // its serving's weight is not known
inline constexpr std::int32_t kSoySauce = 1004;
inline constexpr std::int32_t kSoup = 1005;  // a recipe

// A data file of 1990 with John's requirements, nothing on any day.
inline DataFile johnsData() {
  DataFile data;
  data.version("VERSION 2.3A1990");
  // Manual: calorie needs, ideal weight, protein, calcium.
  data.field(367, 1, 2200).field(367, 4, 165).field(367, 5, 60).field(367, 12, 1200);
  // RDA: calorie needs, RMR calories, current and ideal weight, protein,
  // calcium, sodium, vitamin D.
  data.field(371, 1, kCalorieNeeds).field(371, 2, kRestingCalories).field(371, 3, 180);
  data.field(371, 4, 170).field(371, 5, 56).field(371, 12, 1000).field(371, 16, 2300);
  data.field(371, 24, 400);
  return data;
}

inline formats::food::Food foodOf(std::int32_t number, std::string name, std::string serving,
                                  std::int64_t gramsMilli,
                                  std::initializer_list<std::pair<int, std::int64_t>> values) {
  formats::food::Food food;
  food.number = number;
  food.name = std::move(name);
  food.serving = std::move(serving);
  food.gramsMilli = gramsMilli;
  for (const auto& [field, milli] : values) food.values[field] = milli;
  return food;
}

// FOOD01.FDT ("Breakfast": oatmeal, milk, butter) and FOOD02.FDT ("Soups
// and Sauces": soy sauce, a vegetable soup recipe); values per serving in
// thousandths.
inline std::vector<formats::food::FoodFile> standardFoodFiles() {
  formats::food::FoodFile breakfast{"Breakfast", {}};
  breakfast.foods.push_back(
      foodOf(kOatmeal, "Oatmeal, cooked", "1 cup", 234'000,
             {{4, 166'000}, {5, 5'940}, {6, 3'560}, {11, 28'080}, {18, 180}}));
  breakfast.foods.push_back(foodOf(kMilk, "Milk, whole", "1 cup", 244'000,
                                   {{4, 149'000}, {5, 7'690}, {12, 276'000}, {24, 124'000}}));
  breakfast.foods.push_back(
      foodOf(kButter, "Butter, salted", "1 pat", 0, {{4, 36'000}, {6, 4'070}}));
  formats::food::FoodFile soups{"Soups and Sauces", {}};
  soups.foods.push_back(
      foodOf(kSoySauce, "Soy sauce", "1 tbsp", 16'000, {{4, 8'500}, {5, 1'300}, {16, 902'000}}));
  formats::food::Food soup =
      foodOf(kSoup, "Vegetable soup", "1 cup", 241'000, {{4, 85'500}, {16, 870'000}, {22, 3'250}});
  soup.isRecipe = true;
  soup.servingsMadeMilli = 4'000;
  soup.ingredients = {{kMilk, 1'000, formats::food::AmountUnit::Servings}};
  soups.foods.push_back(soup);
  return {breakfast, soups};
}

// Walking, 3 mph (3.5 MET), Sleeping (0.95), Running, 6 mph (9.8), and
// Mary's own "Salsa dancing" (5).
inline formats::activities::ActivityTable standardActivities() {
  using formats::activities::Activity;
  using formats::activities::Source;
  return {{Activity{"Walking, 3 mph", 3'500, Source::Compendium, "17190", ""},
           Activity{"Sleeping", 950, Source::Compendium, "07030", ""},
           Activity{"Running, 6 mph (10 min/mile)", 9'800, Source::Compendium, "12050", ""},
           formats::activities::ownActivity("Salsa dancing", 5'000, "MARY")}};
}

// A headless back end that runs `hook` once, when the program first asks
// for a key with `keysLeft` keys of its script still to come: what another
// program does while this one waits for the person.
class HookedBackend : public platform::headless::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;

  void atKeysLeft(std::size_t keysLeft, std::function<void()> hook) {
    hookAt_ = keysLeft;
    hook_ = std::move(hook);
  }

  void readKeys(platform::TimePoint deadline, bool wantKey,
                std::vector<platform::KeyEvent>& out) override {
    if (hook_ && wantKey && keysLeft() == hookAt_) {
      const std::function<void()> hook = std::move(hook_);
      hook_ = nullptr;
      hook();
    }
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }

 private:
  std::size_t hookAt_ = 0;
  std::function<void()> hook_;
};

// One run of NM2-DIN in a temporary installation: the current directory,
// with the people directory DIET and the food directory FOOD below it.
class DiaryRun {
 public:
  explicit DiaryRun(platform::headless::Options options = {}) : backend_(options) {}

  const fs::path& directory() const { return current_.path(); }
  HookedBackend& keys() { return backend_; }
  HookedBackend& backend() { return backend_; }

  // The standard installation: John (the default person, no password
  // protection) and Mary, each with a data file of 1990; the foods and
  // the activities above; NUMO installed.
  void installStandard(const test_support::Configuration& config = {}) {
    test_support::installProgram(programs_.path(), "numo");
    write("NM2-FIG.CNF", test_support::configurationBytes(config));
    write("DIET/DIETPRS.PRS",
          test_support::personnelBytes(
              "3", test_support::kCurrentVersion,
              {{"John", "Smith", std::string(test_support::kStoredSecret), "JOHN"},
               {"Mary", "Jones", std::string(test_support::kStoredBlanks), "MARY"}}));
    writeData("JOHN", johnsData());
    DataFile marys;
    marys.version("VERSION 2.3A1990");
    writeData("MARY", marys);
    const auto files = standardFoodFiles();
    for (std::size_t n = 0; n < files.size(); ++n) writeFoodFile(static_cast<int>(n + 1), files[n]);
    const auto table = formats::activities::encodeActivityTable(standardActivities());
    current_.write("DIET/ACTIVITY.TBL", table);
  }
  void write(std::string_view relativePath, std::string_view bytes) {
    current_.write(relativePath, bytes);
  }
  void writeData(std::string_view baseName, const DataFile& data) {
    write("DIET/" + std::string(baseName) + ".PRS", data.bytes());
  }
  void writeJournal(std::string_view baseName, const journal::Journal& kept) {
    current_.write("DIET/" + std::string(baseName) + ".JRN", journal::encodeJournal(kept));
  }
  void writeFoodFile(int number, const formats::food::FoodFile& file) {
    current_.write("FOOD/" + formats::food::fileName(number), formats::food::encodeFoodFile(file));
  }

  // Starts NM2-DIN; the state object stays for inspection afterwards.
  Outcome run() {
    return call([this] { program_->run(); });
  }
  // Runs one routine of the program on the state the last run left.
  Outcome call(const std::function<void()>& routine) {
    if (!pc_) {
      pc_ = std::make_unique<platform::Pc>(
          backend_, platform::headless::settingsFor(directory(), programs_.path()));
      common_ = std::make_unique<common::CommonModule>(*pc_, common::ProgramKind::Analysis);
      program_ = std::make_unique<diary::Nm2Din>(*common_);
    }
    return platform::headless::run(*pc_, [&](platform::Pc&) { routine(); });
  }

  diary::Nm2Din& din() { return *program_; }
  common::CommonModule& common() { return *common_; }
  platform::Pc& pc() { return *pc_; }
  const platform::TextScreen& screen() const { return pc_->textScreen(); }

  std::string row(int row) const { return test_support::rowText(screen(), row); }
  bool screenShows(std::string_view part) const {
    return test_support::findText(screen(), part).has_value();
  }
  // Rows 23 and 24, the message rows of an item screen, joined by a blank.
  std::string message() const {
    const std::string first = row(23);
    return first.empty() ? row(24) : first + " " + row(24);
  }
  std::string dump() const { return test_support::screenDump(screen()); }

  // The files as they are on the disk now.
  std::string fileBytes(std::string_view relativePath) const { return current_.read(relativePath); }
  journal::Journal journalOf(std::string_view baseName = "JOHN") const {
    const std::string bytes = fileBytes("DIET/" + std::string(baseName) + ".JRN");
    return journal::decodeJournal(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  }
  person_data::FieldRecord dayRecord(int day, std::string_view baseName = "JOHN") const {
    const std::string bytes = fileBytes("DIET/" + std::string(baseName) + ".PRS");
    const std::size_t at = static_cast<std::size_t>(day - 1) * person_data::kRecordLength;
    return person_data::FieldRecord::decode(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, person_data::kRecordLength});
  }
  formats::activities::ActivityTable activityTable() const {
    const std::string bytes = fileBytes("DIET/ACTIVITY.TBL");
    return formats::activities::decodeActivityTable(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  }

 private:
  test_support::TempDir current_;
  test_support::TempDir programs_;
  HookedBackend backend_;
  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<common::CommonModule> common_;
  std::unique_ptr<diary::Nm2Din> program_;
};

// The keys from the menu that put in the first food that `typed` finds (a
// food whose serving's weight is known), in servings, and go back to the
// menu.
inline std::vector<Key> foodInServings(const char* typed, const char* servings) {
  return {"3", typed, "\r", "\r", "\r", servings, "\r", NamedKey::Escape};
}

}  // namespace din_test
