#include "formats/person_files.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace formats::personnel {
namespace {

constexpr std::array<std::string_view, 3> kInstallationExtensions{"EXE", "CNF", "LCK"};

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

bool belongsToTheInstallation(std::string_view base, std::string_view extension) {
  return sameName(base, kPersonnelBaseName) ||
         std::any_of(kInstallationExtensions.begin(), kInstallationExtensions.end(),
                     [&](std::string_view own) { return sameName(extension, own); });
}

}  // namespace

bool isFileOfPerson(std::string_view fileName, std::string_view baseName) {
  const std::size_t dot = fileName.find('.');
  const std::string_view base = fileName.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
  return !baseName.empty() && sameName(base, baseName) &&
         !belongsToTheInstallation(base, extension);
}

}  // namespace formats::personnel
