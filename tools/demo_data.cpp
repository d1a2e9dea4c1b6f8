#include "tools/demo_data.hpp"

#include <cmath>
#include <random>

#include "formats/person_data_file.hpp"
#include "tools/dates.hpp"
#include "tools/installation_files.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;

constexpr int kSaturday = 6, kSunday = 0;
constexpr double kPi = 3.14159265358979;

// Fields of the items, by name, for the day generator.
enum Field : int {
  kCalUsed = 2,
  kWeight,
  kCalEaten,
  kProtein,
  kFat,
  kSatFat,
  kMonoFat,
  kPolyFat,
  kCholesterol,
  kCarbs,
  kCalcium,
  kPhosphorus,
  kIron,
  kPotassium,
  kSodium,
  kVitA,
  kVitB1,
  kVitB2,
  kVitB3,
  kVitC,
  kFiber,
  kMagnesium,
  kVitD
};

// Uniform whole numbers from the raw output of mt19937, whose sequence the
// language fixes (the library's distributions may differ between builds).
class DemoRandom {
 public:
  explicit DemoRandom(std::uint32_t seed) : engine_(seed) {}
  // A whole number in [center - spread, center + spread].
  int around(int center, int spread) {
    const auto range = static_cast<std::uint32_t>(2 * spread + 1);
    return center - spread + static_cast<int>(engine_() % range);
  }
  bool oneIn(std::uint32_t n) { return engine_() % n == 0; }

 private:
  std::mt19937 engine_;
};

std::int16_t value(double v) {
  return static_cast<std::int16_t>(std::lround(std::max(v, 0.0)));
}

ItemValues demoDay(const DemoPerson& person, int year, int day, DemoRandom& random) {
  const int weekday = weekdayOf(dateOfDayNumber(year, day));
  const bool weekend = weekday == kSaturday || weekday == kSunday;
  const double progress = static_cast<double>(day - 1) / (daysInYear(year) - 1);

  int eaten = random.around(weekend ? person.weekendEaten : person.weekdayEaten, 220);
  if (random.oneIn(19)) eaten += 650;  // a party, a holiday meal
  const int used = random.around(weekend ? person.weekendUsed : person.weekdayUsed, 180);
  const double trend = person.startWeight + (person.endWeight - person.startWeight) * progress;
  const double wobble = 1.5 * std::sin(2 * kPi * progress * 3);

  const double s = eaten / 2000.0;  // nutrients follow what was eaten
  ItemValues v{};
  v[kCalUsed] = value(used);
  v[kWeight] = value(trend + wobble + random.around(0, 1));
  v[kCalEaten] = value(eaten);
  v[kProtein] = value(75 * s + random.around(0, 9));
  const double fat = 72 * s + random.around(0, 10);
  v[kFat] = value(fat);
  v[kSatFat] = value(fat * 0.35 + random.around(0, 2));
  v[kMonoFat] = value(fat * 0.40 + random.around(0, 2));
  v[kPolyFat] = value(fat * 0.18 + random.around(0, 2));
  v[kCholesterol] = value(280 * s + random.around(0, 60));
  v[kCarbs] = value(250 * s + random.around(0, 30));
  v[kCalcium] = value(850 * s + random.around(0, 150));
  v[kPhosphorus] = value(1100 * s + random.around(0, 150));
  v[kIron] = value(14 * s + random.around(0, 3));
  v[kPotassium] = value(3000 * s + random.around(0, 400));
  v[kSodium] = value(3200 * s + (weekend ? 600 : 0) + random.around(0, 500));
  v[kVitA] = value(5000 * s + random.around(0, 1500));
  v[kVitB1] = value(1.4 * s + random.around(0, 1) * 0.5);
  v[kVitB2] = value(1.7 * s + random.around(0, 1) * 0.5);
  v[kVitB3] = value(20 * s + random.around(0, 4));
  v[kVitC] = value(90 * s + random.around(0, 35));
  v[kFiber] = value((weekend ? 16 : 22) * s + random.around(0, 5));
  v[kMagnesium] = value(320 * s + random.around(0, 60));
  v[kVitD] = value(250 * s + random.around(0, 120));
  return v;
}

void putItems(RecordImage& image, int n, const ItemValues& values) {
  person_data::FieldRecord record;
  for (int field = 1; field <= kItemCount; ++field) record.field[field] = values[field];
  image.put(static_cast<std::size_t>(n), record.encode());
}

}  // namespace

const std::array<DemoPerson, 2>& demoPersons() {
  static const std::array<DemoPerson, 2> persons{{
      {"ALEX",
       "SAMPLE",
       "ALEX",
       "DEMO",
       1987,
       192,
       178,
       2350,
       2900,
       2650,
       2950,
       {0,    2500, 1850, 192,  178,  70, 80, 25, 30, 20, 300, 320, 1000,
        1000, 12,   3500, 2400, 5000, 2,  2,  20, 90, 30, 400, 400},
       {0,   2700, 1850, 192,  175,  56, 90, 30, 33, 27, 300, 300, 800,
        800, 10,   3500, 2400, 5000, 1,  2,  19, 60, 25, 350, 400}},
      {"KIM",
       "EXAMPLE",
       "KIM",
       "",
       2024,
       138,
       141,
       1850,
       2150,
       2050,
       1750,
       {0,    1900, 1400, 138,  135,  55, 60, 20, 22, 18, 300, 250, 1200,
        1000, 18,   3000, 2000, 4000, 1,  1,  14, 75, 25, 310, 400},
       {0,   2000, 1400, 138,  130,  46, 65, 22, 24, 20, 300, 260, 800,
        800, 18,   3500, 2400, 4000, 1,  1,  13, 60, 25, 280, 400}},
  }};
  return persons;
}

RecordImage demoPersonData(const DemoPerson& person, int year) {
  RecordImage image = newPersonDataImage(year);
  DemoRandom random(person.seed + static_cast<std::uint32_t>(year));
  for (int day = 1; day <= daysInYear(year); ++day) {
    putItems(image, day, demoDay(person, year, day, random));
  }
  putItems(image, person_data::kManualRecord, person.manual);
  putItems(image, person_data::kRdaRecord, person.rda);
  return image;
}

}  // namespace tools
