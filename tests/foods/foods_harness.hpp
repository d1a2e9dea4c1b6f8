// Helpers for the headless tests of NM2-FOD: an installation in a temporary
// directory (the configuration with the food directory FOOD below it, NUMO
// installed), food files put in and read back, a scripted run that keeps
// the program's state, and readers for the screen it left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"
#include "tests/support/installation_fixture.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/section_run.hpp"

namespace fod_test {

using namespace test_support::section_names;
namespace food = formats::food;

// A food with its serving, grams and the values given by field (4 the
// calories, 5 protein ...), all in thousandths.
inline food::Food plainFood(std::int32_t number, std::string name, std::string serving,
                            std::int64_t gramsMilli,
                            std::initializer_list<std::pair<int, std::int64_t>> values) {
  food::Food made;
  made.number = number;
  made.name = std::move(name);
  made.serving = std::move(serving);
  made.gramsMilli = gramsMilli;
  for (const auto& [field, milli] : values) made.values[field] = milli;
  return made;
}

// The standard foods: file 1 "Dairy and Egg Products" (butter 1001, whole
// milk 1077), file 2 "Cereal Grains and Pasta" (oats 20038, rice 20044),
// file 3 "My Recipes" (porridge 100000: 1 serving of oats and 244 g of
// milk, making 2 servings).
inline constexpr std::int32_t kButter = 1001;
inline constexpr std::int32_t kMilk = 1077;
inline constexpr std::int32_t kOats = 20038;
inline constexpr std::int32_t kRice = 20044;
inline constexpr std::int32_t kPorridge = 100'000;
inline food::FoodFile dairyFile() {
  return {"Dairy and Egg Products",
          {plainFood(kButter, "Butter, salted", "1 tbsp", 14'200,
                     {{4, 101'800}, {5, 121}, {10, 30'500}, {18, 1}}),
           plainFood(kMilk, "Milk, whole, 3.25% milkfat", "1 cup", 244'000,
                     {{4, 148'840}, {5, 7'690}, {12, 276'000}})}};
}
inline food::FoodFile grainsFile() {
  return {"Cereal Grains and Pasta",
          {plainFood(kOats, "Oats", "1 cup", 81'000, {{4, 307'000}, {5, 13'700}}),
           plainFood(kRice, "Rice, white, long-grain, cooked", "1 cup", 158'000,
                     {{4, 205'400}, {5, 4'250}})}};
}
// One serving of porridge: (307 + 148.84) / 2 calories, (13.7 + 7.69) / 2 g
// of protein, 276 / 2 mg of calcium.
inline constexpr std::int64_t kPorridgeCaloriesMilli = 227'920;
inline constexpr std::int64_t kPorridgeProteinMilli = 10'695;
inline food::FoodFile recipesFile() {
  food::Food porridge =
      plainFood(kPorridge, "Porridge", "1 bowl", 162'500,
                {{4, kPorridgeCaloriesMilli}, {5, kPorridgeProteinMilli}, {12, 138'000}});
  porridge.isRecipe = true;
  porridge.servingsMadeMilli = 2'000;
  porridge.ingredients = {{kOats, 1'000, food::AmountUnit::Servings},
                          {kMilk, 244'000, food::AmountUnit::Grams}};
  return {"My Recipes", {porridge}};
}

// Runs a callback when a row of the screen reads a text: once, when it
// first does (what another program does at that moment), or at every cell
// written while it does (to see the whole row as it is written).
class WhenShown : public platform::TextScreenObserver {
 public:
  WhenShown(const platform::Pc& pc, std::string text, std::function<void()> action, bool once)
      : pc_(pc), text_(std::move(text)), action_(std::move(action)), once_(once) {}
  void cellWritten(int row, int, const platform::Cell&) override {
    if ((once_ && fired_) ||
        test_support::rowText(pc_.textScreen(), row).find(text_) == std::string::npos) {
      return;
    }
    fired_ = true;
    action_();
  }
  void scrolledUp(int, int) override {}
  void rowsCleared(int, int) override {}
  bool fired() const { return fired_; }

 private:
  const platform::Pc& pc_;
  std::string text_;
  std::function<void()> action_;
  bool once_ = true;
  bool fired_ = false;
};

// One run of NM2-FOD in a temporary installation: the configuration with
// the food directory FOOD below the current directory, NUMO installed.
class FoodsRun : public test_support::SectionRun<foods::Nm2Fod> {
 public:
  FoodsRun() {
    installNumo();
    write("NM2-FIG.CNF", test_support::configurationBytes());
    dir().makeDirectory("FOOD");
  }
  // The observers go before the PC that tells them.
  ~FoodsRun() {
    for (const auto& observer : observers_) pc().removeTextObserver(*observer);
  }
  FoodsRun(const FoodsRun&) = delete;
  FoodsRun& operator=(const FoodsRun&) = delete;

  fs::path foodDirectory() const { return directory() / "FOOD"; }
  fs::path foodPath(int fileNumber) const { return foodDirectory() / food::fileName(fileNumber); }
  void script(const std::vector<Key>& keys) { test_support::script(backend(), keys); }

  // Files 1-3 of the standard foods.
  void installStandardFoods() const {
    writeFoodFile(1, dairyFile());
    writeFoodFile(2, grainsFile());
    writeFoodFile(3, recipesFile());
  }
  void writeFoodFile(int fileNumber, const food::FoodFile& file) const {
    dir().write("FOOD/" + food::fileName(fileNumber), food::encodeFoodFile(file));
  }
  // The bytes of a food file (or anything else) put in the food directory.
  void writeFoodBytes(std::string_view name, std::string_view bytes) const {
    write("FOOD/" + std::string(name), bytes);
  }
  // The file as it is on the disk, read through the format.
  std::optional<food::FoodFile> readFoodFile(int fileNumber) const {
    const std::string bytes = read("FOOD/" + food::fileName(fileNumber));
    if (bytes.empty()) return std::nullopt;
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    return food::decodeFoodFile(data).file;
  }
  std::string fileBytes(const fs::path& path) const {
    return read(fs::relative(path, directory()).string());
  }
  // Every byte of the food directory's files, for "nothing changed".
  std::string foodDirectoryBytes() const {
    std::string all;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(foodDirectory())) {
      paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
      all += fs::relative(path, directory()).string() + "\n";
      if (fs::is_regular_file(path)) all += read(fs::relative(path, directory()).string());
    }
    return all;
  }
  // The food of that number in the files on the disk, and its file.
  std::optional<std::pair<int, food::Food>> foodOnDisk(std::int32_t number) const {
    for (int n = food::kFirstFileNumber; n <= food::kLastFileNumber; ++n) {
      const auto file = readFoodFile(n);
      if (!file) continue;
      for (const food::Food& found : file->foods) {
        if (found.number == number) return std::pair{n, found};
      }
    }
    return std::nullopt;
  }

  // `action` runs when the screen first shows `text` (during the next run).
  void whenShown(std::string text, std::function<void()> action) {
    observe(std::move(text), std::move(action), true);
  }
  // The text of the row 24 that last showed `text`, filled in during the
  // next run.
  std::shared_ptr<std::string> rememberStatus(std::string text) {
    auto remembered = std::make_shared<std::string>();
    observe(
        std::move(text), [this, remembered] { *remembered = row(24); }, false);
    return remembered;
  }

  foods::Nm2Fod& fod() { return program(); }
  bool showsMenu() const { return row(4) == "              FOOD SECTION"; }

 private:
  void observe(std::string text, std::function<void()> action, bool once) {
    ensureStarted();
    observers_.push_back(
        std::make_unique<WhenShown>(pc(), std::move(text), std::move(action), once));
    pc().addTextObserver(*observers_.back());
  }

  std::vector<std::unique_ptr<WhenShown>> observers_;
};

}  // namespace fod_test
