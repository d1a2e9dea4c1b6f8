// The range-of-days report over a whole year: 365 day records read one by
// one, summed, averaged and written, on the screen (its two pauses answered
// from the script) and on the printer. Time per report.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "analysis/nm2_anl.hpp"
#include "common/common_module.hpp"
#include "formats/config_file.hpp"
#include "formats/person_data_file.hpp"
#include "formats/personnel_file.hpp"
#include "formats/version.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

namespace fs = std::filesystem;
using platform::headless::Outcome;

template <typename Record>
void append(std::ofstream& out, const Record& record) {
  const auto bytes = record.encode();
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// An installation with one person, John, whose every day of the year has
// entries, in a directory of its own.
class Installation {
 public:
  Installation() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("range-bench-" + std::to_string(random()));
    fs::create_directories(path_ / "DIET");
    const std::string version(formats::kVersionText);

    std::ofstream config(path_ / "NM2-FIG.CNF", std::ios::binary);
    append(config, formats::config::DefaultPersonRecord{"", "JOHN"});
    append(config, formats::config::StatusRecord{"CONFIGURED", version, "", "N"});
    append(config, formats::config::DirectoryRecord{"C:\\FOOD\\"});
    append(config, formats::config::DirectoryRecord{"C:\\DIET\\"});

    std::ofstream personnel(path_ / "DIET" / "DIETPRS.PRS", std::ios::binary);
    append(personnel, formats::personnel::HeaderRecord{"2", version});
    append(personnel, formats::personnel::PersonRecord{"Smith", "John", "", "JOHN"});

    namespace person_data = formats::person_data;
    std::ofstream data(path_ / "DIET" / "JOHN.PRS", std::ios::binary);
    std::mt19937 values(1990);
    for (int record = 1; record < person_data::kVersionRecord; ++record) {
      person_data::FieldRecord fields;
      for (int k = 1; k <= person_data::kItemCount; ++k) {
        fields.field[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(values() % 4000);
      }
      append(data, fields);
    }
    append(data, person_data::VersionRecord{version});
  }
  ~Installation() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// NM2-ANL started up to its menu, with the whole of 1990 as the range.
struct Analysis {
  Analysis()
      : pc(backend, platform::headless::settingsFor(installation.path())),
        common(pc, common::ProgramKind::Analysis),
        anl(common) {
    if (platform::headless::run(pc, [this](platform::Pc&) { anl.run(); }).kind !=
            Outcome::Kind::OutOfKeys ||
        !anl.personIsWorked()) {
      throw std::runtime_error("the installation did not start up to the menu");
    }
    anl.startDay = 1;
    anl.stopDay = 365;
  }
  void report(std::string_view keys) {
    backend.type(keys);
    if (platform::headless::run(pc, [this](platform::Pc&) { anl.rangeReport(); }).kind !=
        Outcome::Kind::Ended) {
      throw std::runtime_error("the report did not end");
    }
  }

  Installation installation;
  platform::headless::HeadlessBackend backend;
  platform::Pc pc;
  common::CommonModule common;
  analysis::Nm2Anl anl;
};

void BM_RangeReportWholeYearOnTheScreen(benchmark::State& state) {
  Analysis analysis;
  for (auto _ : state) analysis.report("n  ");  // the answer and the two pauses
}
BENCHMARK(BM_RangeReportWholeYearOnTheScreen)->Unit(benchmark::kMicrosecond);

void BM_RangeReportWholeYearOnThePrinter(benchmark::State& state) {
  Analysis analysis;
  for (auto _ : state) analysis.report("y");
  state.counters["jobs"] = analysis.backend.printJobs();
}
BENCHMARK(BM_RangeReportWholeYearOnThePrinter)->Unit(benchmark::kMicrosecond);

}  // namespace
