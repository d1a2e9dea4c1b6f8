// Fixtures for the tests of NUMO: a temporary directory and a
// configuration file built byte by byte.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "formats/config_file.hpp"

namespace numo_test {

namespace fs = std::filesystem;

// A directory of its own for one test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("numo-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The fields of NM2-FIG.CNF that NUMO looks at.
struct Configuration {
  std::string status = "CONFIGURED 1990";
  std::string version = "VERSION 2.3A";
  std::string foodDir = "C:\\FOOD\\";
  std::string peopleDir = "C:\\DIET\\";
};

// Writes NM2-FIG.CNF byte by byte: four records of 68 blank-padded bytes,
// each field placed at its own offset.
inline void writeConfiguration(const fs::path& directory, const Configuration& config) {
  using Record = std::array<char, formats::config::kRecordLength>;
  auto put = [](Record& record, std::size_t offset, std::string_view text) {
    if (offset + text.size() > record.size()) throw std::length_error("field too long");
    std::copy(text.begin(), text.end(), record.begin() + static_cast<long>(offset));
  };
  Record defaultPerson;
  defaultPerson.fill(' ');
  put(defaultPerson, 58, "JOHN");
  Record status;
  status.fill(' ');
  put(status, 0, config.status);
  put(status, 25, config.version);
  put(status, 50, "uvwxyz{|");  // a master password in its stored form
  put(status, 58, "N");
  Record food;
  food.fill(' ');
  put(food, 0, config.foodDir);
  Record people;
  people.fill(' ');
  put(people, 0, config.peopleDir);

  std::ofstream file(directory / formats::config::kFileName, std::ios::binary);
  for (const Record* record : {&defaultPerson, &status, &food, &people}) {
    file.write(record->data(), static_cast<std::streamsize>(record->size()));
  }
}

}  // namespace numo_test
