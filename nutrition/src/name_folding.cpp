#include "name_folding.hpp"

#include <array>
#include <cstdint>

namespace nutrition {
namespace {

struct Folding {
  std::uint8_t from;
  char to;
};

// The accented letters of code page 437 and their plain letters; the
// capital AE becomes the small one.
constexpr std::array<Folding, 32> kAccented{{
    {0x80, 'c'}, {0x81, 'u'}, {0x82, 'e'}, {0x83, 'a'},    {0x84, 'a'}, {0x85, 'a'}, {0x86, 'a'},
    {0x87, 'c'}, {0x88, 'e'}, {0x89, 'e'}, {0x8A, 'e'},    {0x8B, 'i'}, {0x8C, 'i'}, {0x8D, 'i'},
    {0x8E, 'a'}, {0x8F, 'a'}, {0x90, 'e'}, {0x93, 'o'},    {0x94, 'o'}, {0x95, 'o'}, {0x96, 'u'},
    {0x97, 'u'}, {0x98, 'y'}, {0x99, 'o'}, {0x9A, 'u'},    {0xA0, 'a'}, {0xA1, 'i'}, {0xA2, 'o'},
    {0xA3, 'u'}, {0xA4, 'n'}, {0xA5, 'n'}, {0x92, '\x91'},
}};

constexpr std::array<char, 256> foldingTable() {
  std::array<char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[static_cast<std::size_t>(byte)] = static_cast<char>(byte);
  }
  for (int letter = 'A'; letter <= 'Z'; ++letter) {
    table[static_cast<std::size_t>(letter)] = static_cast<char>(letter - 'A' + 'a');
  }
  for (const Folding& folding : kAccented) {
    table[folding.from] = folding.to;
  }
  return table;
}

constexpr std::array<char, 256> kFolding = foldingTable();

}  // namespace

std::string foldedName(std::string_view name) {
  std::string folded(name.size(), ' ');
  for (std::size_t i = 0; i < name.size(); ++i) {
    folded[i] = kFolding[static_cast<std::uint8_t>(name[i])];
  }
  return folded;
}

bool isWordCharacter(char folded) {
  const auto byte = static_cast<std::uint8_t>(folded);
  return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte >= 0x80;
}

}  // namespace nutrition
