// Opening a food file and drawing its list in NM2-FOD (item 1): the file of
// 99 foods read from the disk through the emulated PC, decoded, and its
// list drawn by the list picker; the budget is 1 ms. Beside it the same
// through the terminal stack, the list's bytes to the terminal included,
// and NM2-FOD's search screen (item 2) over 99 files of 99 foods as a name
// is typed, each key's matches drawn and sent to the terminal; the budget
// is 5 ms a key.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/common_module.hpp"
#include "common/food_files.hpp"
#include "common/food_picking.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"
#include "formats/version.hpp"
#include "platform/headless/headless_backend.hpp"
#include "terminal_stack.hpp"
#include "tools/data_tool.hpp"

namespace {

namespace food = formats::food;
using platform::headless::Outcome;

// Names shaped like the database's: a food, then descriptions after
// commas, as the search benchmark makes them.
constexpr std::array kFoods{"Beef",      "Pork",   "Chicken", "Cereals ready-to-eat",
                            "Soup",      "Cheese", "Milk",    "Fish",
                            "Beverages", "Beans",  "Cookies", "Bread",
                            "Apples",    "Rice",   "Oats"};
constexpr std::array kDescriptions{"raw",       "cooked",    "roasted", "boiled", "breast",
                                   "canned",    "with salt", "frozen",  "dry",    "low fat",
                                   "sweetened", "meat only", "thigh",   "fluid",  "enriched"};

food::Food benchFood(int fileNumber, int i) {
  food::Food made;
  made.number = fileNumber * 1000 + i;
  const auto pick = [&](std::size_t size, int salt) {
    return static_cast<std::size_t>((fileNumber * 31 + i * 17 + salt * 7) % static_cast<int>(size));
  };
  made.name = kFoods[pick(kFoods.size(), 0)];
  for (int d = 1; d <= 1 + (i % 5); ++d) {
    made.name += ", ";
    made.name += kDescriptions[pick(kDescriptions.size(), d)];
  }
  made.serving = "1 cup";
  made.gramsMilli = 135'000;
  return made;
}

// An installation whose food file 1 holds 99 foods with names as long as
// the database's long ones (and, when asked, 98 more files of 99 foods), in
// a temporary directory for as long as the object lives.
class FullFoodFile {
 public:
  explicit FullFoodFile(int files = 1) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "numolog-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = pattern;
    std::ostringstream out;
    std::ostringstream err;
    Passwords passwords;
    platform::Settings settings;
    settings.programDirectory = NUMOLOG_BIN_DIR;  // the shipped activity table
    tools::ToolEnvironment env{out, err, passwords, settings, {1990, 3, 15}};
    if (tools::runDataTool({"init", path_.string(), "--food-dir", "FOOD\\"}, env) != 0) {
      throw std::runtime_error("nm2-data init failed: " + err.str());
    }
    food::FoodFile file{"Vegetables and Vegetable Products", {}};
    for (int i = 0; i < food::kMaxFoodsPerFile; ++i) {
      food::Food made;
      made.number = 11'000 + i;
      made.name =
          "Beans, snap, green, canned, regular pack, drained solids, variety " + std::to_string(i);
      made.serving = "1 cup";
      made.gramsMilli = 135'000;
      for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField;
           ++field) {
        made.values[field] = 1'000 * field + i;
      }
      file.foods.push_back(std::move(made));
    }
    std::filesystem::create_directories(path_ / "FOOD");
    write(1, file);
    for (int n = 2; n <= files; ++n) {
      food::FoodFile more{"File " + std::to_string(n), {}};
      for (int i = 0; i < food::kMaxFoodsPerFile; ++i) more.foods.push_back(benchFood(n, i));
      write(n, more);
    }
  }
  ~FullFoodFile() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FullFoodFile(const FullFoodFile&) = delete;
  FullFoodFile& operator=(const FullFoodFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  void write(int number, const food::FoodFile& file) const {
    const auto bytes = food::encodeFoodFile(file);
    std::ofstream(path_ / "FOOD" / food::fileName(number), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  class Passwords : public tools::PasswordReader {
   public:
    tools::SecretText read(std::string_view, bool) override {
      throw std::runtime_error("init asked for a password");
    }
  };
  std::filesystem::path path_;
};

// The file read anew and its list drawn; "A" and Enter leave the list.
void BM_OpenFoodFileAndDrawItsList(benchmark::State& state) {
  const FullFoodFile installation;
  platform::headless::HeadlessBackend backend;
  platform::Pc pc(backend, platform::headless::settingsFor(installation.path()));
  common::CommonModule module(pc, common::ProgramKind::Analysis);
  platform::headless::run(pc, [&](platform::Pc&) {
    module.readKeyboardState();
    module.chooseArrowPadMode();
    module.setUpKeys();
    module.versionText = std::string(formats::kVersionText);
    module.readConfiguration();
  });
  nutrition::FoodCatalogue catalogue;
  platform::headless::run(pc, [&](platform::Pc&) { common::rereadFoodFile(module, catalogue, 1); });
  if (catalogue.file(1) == nullptr) {
    state.SkipWithError(("no food file in " + common::foodFilePath(module, 1)).c_str());
    return;
  }
  for (auto _ : state) {
    backend.type("A\r");
    platform::headless::run(pc, [&](platform::Pc&) {
      common::rereadFoodFile(module, catalogue, 1);
      common::pickFoodInFile(module, *catalogue.file(1), "FOOD01.FDT  Vegetables");
    });
  }
  if (catalogue.file(1) == nullptr || catalogue.file(1)->foods.size() != 99) {
    state.SkipWithError("the food file was not read");
  }
}
BENCHMARK(BM_OpenFoodFileAndDrawItsList)->Unit(benchmark::kMicrosecond);

// NM2-FOD's item 1 through the terminal: "1" and Enter open file 1 and draw
// its list, "A" and Enter go back to the list of files; the time is per
// key wait, half of them the opening.
void BM_FoodFileListThroughTheTerminal(benchmark::State& state) {
  const FullFoodFile installation;
  bench::TerminalStack stack;
  platform::Pc pc(stack, platform::headless::settingsFor(installation.path()));
  stack.type("1");
  std::size_t waits = 0;
  bool started = false;
  std::size_t bytesAtStart = 0;
  stack.onWait([&]() -> std::optional<std::string> {
    if (!started) {
      started = true;
      bytesAtStart = stack.bytesWritten();
    }
    if (!state.KeepRunning()) return std::nullopt;
    return waits++ % 2 == 0 ? "1\r" : "A\r";
  });
  const Outcome outcome = platform::headless::run(pc, foods::nm2FodMain);
  if (outcome.kind != Outcome::Kind::OutOfKeys) {
    state.SkipWithError("the program left the lists");
    return;
  }
  state.counters["bytes"] = benchmark::Counter(
      static_cast<double>(stack.bytesWritten() - bytesAtStart), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FoodFileListThroughTheTerminal)->Unit(benchmark::kMicrosecond);

// Item 2 over 9,801 foods: "chicken breast" typed one key at a time, then
// taken back with as many Backspaces; the time is per key.
void BM_SearchScreenTypingThroughTheTerminal(benchmark::State& state) {
  const FullFoodFile installation(food::kLastFileNumber);
  bench::TerminalStack stack;
  platform::Pc pc(stack, platform::headless::settingsFor(installation.path()));
  stack.type("2");
  const std::string query = "chicken breast";
  std::size_t keys = 0;
  stack.onWait([&]() -> std::optional<std::string> {
    if (!state.KeepRunning()) return std::nullopt;
    const std::size_t at = keys++ % (2 * query.size());
    if (at < query.size()) return std::string(1, query[at]);
    return std::string("\x7f");  // Backspace
  });
  const Outcome outcome = platform::headless::run(pc, foods::nm2FodMain);
  if (outcome.kind != Outcome::Kind::OutOfKeys) state.SkipWithError("the program left the search");
}
BENCHMARK(BM_SearchScreenTypingThroughTheTerminal)->Unit(benchmark::kMicrosecond);

}  // namespace
