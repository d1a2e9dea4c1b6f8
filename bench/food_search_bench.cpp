// The food search over a whole installation of 99 files of 99 foods (9,801,
// the most the files hold) as a person types, and reading food files: the
// budget is 5 ms a typed character and well under 1 ms a file.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "formats/food_file.hpp"
#include "nutrition/food_catalogue.hpp"
#include "nutrition/food_search.hpp"

namespace {

namespace food = formats::food;

// Names shaped like the database's: a food, then descriptions after commas
// ("Chicken, broilers or fryers, breast, meat only, cooked, roasted"), the
// common foods far more often than the rare ones.
constexpr std::array kFoods{"Beef",      "Pork",       "Chicken",  "Cereals ready-to-eat",
                            "Babyfood",  "Soup",       "Cheese",   "Milk",
                            "Fish",      "Candies",    "Beverages", "Lamb",
                            "Veal",      "Turkey",     "Beans",    "Crackers",
                            "Cookies",   "Bread",      "Potatoes", "Squash",
                            "Apples",    "Oranges",    "Rice",     "Oats",
                            "Yogurt",    "Egg",        "Butter",   "Spices",
                            "Tomatoes",  "Peppers",    "Nuts",     "Seeds"};
constexpr std::array kDescriptions{"raw", "cooked", "roasted", "boiled", "drained",
                                   "without salt", "with salt", "separable lean only",
                                   "separable lean and fat", "trimmed to 1/8\" fat",
                                   "all grades", "choice", "select", "broiled", "braised",
                                   "meat only", "meat and skin", "breast", "thigh", "canned",
                                   "frozen", "prepared with water", "dry", "enriched",
                                   "whole milk", "low fat", "ready-to-serve", "commercially prepared",
                                   "home-prepared", "fluid", "sweetened", "unsweetened"};

food::FoodFile benchFile(int fileNumber, std::mt19937& random) {
  std::geometric_distribution<int> whichFood(0.15);
  std::uniform_int_distribution<int> descriptionCount(1, 7);
  std::uniform_int_distribution<std::size_t> whichDescription(0, kDescriptions.size() - 1);
  food::FoodFile file{"File " + std::to_string(fileNumber), {}};
  for (int i = 0; i < food::kMaxFoodsPerFile; ++i) {
    food::Food made;
    made.number = fileNumber * 1000 + i;
    made.name = kFoods[static_cast<std::size_t>(whichFood(random)) % kFoods.size()];
    for (int d = descriptionCount(random); d > 0; --d) {
      made.name += ", ";
      made.name += kDescriptions[whichDescription(random)];
    }
    made.serving = "1 cup, chopped or diced";
    made.gramsMilli = 140'000;
    for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
      made.values[field] = 1'000 * field + i;
    }
    file.foods.push_back(std::move(made));
  }
  return file;
}

const std::vector<std::vector<std::uint8_t>>& installationFiles() {
  static const auto files = [] {
    std::mt19937 random(24);
    std::vector<std::vector<std::uint8_t>> encoded;
    for (int n = food::kFirstFileNumber; n <= food::kLastFileNumber; ++n) {
      encoded.push_back(food::encodeFoodFile(benchFile(n, random)));
    }
    return encoded;
  }();
  return files;
}

const nutrition::FoodCatalogue& fullCatalogue() {
  static const auto catalogue = [] {
    nutrition::FoodCatalogue made;
    int number = 0;
    for (const auto& bytes : installationFiles()) {
      made.addFile(++number, bytes);
    }
    return made;
  }();
  return catalogue;
}

// Typing `query` one character at a time from an empty field; the time is
// reported per character typed.
void BM_FoodSearchTyping(benchmark::State& state, const std::string& query) {
  nutrition::FoodSearch search(fullCatalogue());
  std::size_t hits = 0;
  for (auto _ : state) {
    search.find("");
    for (std::size_t typed = 1; typed <= query.size(); ++typed) {
      hits += search.find(std::string_view(query).substr(0, typed)).size();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(query.size()));
  state.counters["per_character_us"] = benchmark::Counter(
      static_cast<double>(state.iterations() * query.size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK_CAPTURE(BM_FoodSearchTyping, chicken_breast, std::string("chicken breast"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FoodSearchTyping, oat, std::string("oat"))->Unit(benchmark::kMicrosecond);

// The first character typed is the slowest: every food is looked at, most
// match and are ranked.
void BM_FoodSearchFirstCharacter(benchmark::State& state) {
  nutrition::FoodSearch search(fullCatalogue());
  for (auto _ : state) {
    search.find("");
    benchmark::DoNotOptimize(search.find("e").size());
  }
}
BENCHMARK(BM_FoodSearchFirstCharacter)->Unit(benchmark::kMicrosecond);

// Backspace after typing: the matches kept for the shorter text come back.
void BM_FoodSearchBackspace(benchmark::State& state) {
  nutrition::FoodSearch search(fullCatalogue());
  for (auto _ : state) {
    search.find("be");
    search.find("bee");
    benchmark::DoNotOptimize(search.find("be").size());
  }
}
BENCHMARK(BM_FoodSearchBackspace)->Unit(benchmark::kMicrosecond);

// Opening the search: the names of all 9,801 foods folded once.
void BM_FoodSearchOpen(benchmark::State& state) {
  for (auto _ : state) {
    nutrition::FoodSearch search(fullCatalogue());
    benchmark::DoNotOptimize(search.size());
  }
}
BENCHMARK(BM_FoodSearchOpen)->Unit(benchmark::kMicrosecond);

// Opening one food file of 99 foods: its bytes decoded.
void BM_FoodFileDecode(benchmark::State& state) {
  const auto& bytes = installationFiles().front();
  for (auto _ : state) {
    const auto reading = food::decodeFoodFile(bytes);
    benchmark::DoNotOptimize(reading.file->foods.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_FoodFileDecode)->Unit(benchmark::kMicrosecond);

// Reading all 99 files into a catalogue and finding a food by its number.
void BM_FoodCatalogueOfAllFiles(benchmark::State& state) {
  for (auto _ : state) {
    nutrition::FoodCatalogue catalogue;
    int number = 0;
    for (const auto& bytes : installationFiles()) {
      catalogue.addFile(++number, bytes);
    }
    benchmark::DoNotOptimize(catalogue.placeOf(50'050));
  }
}
BENCHMARK(BM_FoodCatalogueOfAllFiles)->Unit(benchmark::kMillisecond);

}  // namespace
