// The deflate decoder and the zip reader that the release-24 archive is
// read with, on data built here: stored, fixed-code and dynamic-code blocks,
// and archives damaged in the ways outside files are.
#include <gtest/gtest.h>

#include "tools/inflate.hpp"
#include "tools/tool_error.hpp"
#include "tools/zip_archive.hpp"
#include "zip_fixture.hpp"

namespace tools_test {
namespace {

std::vector<std::uint8_t> fromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

std::string textOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

const std::string kFood =
    "<food uid=\"01001\" name=\"Butter, salted\"><measure amount=\"1.0\" name=\"tbsp\" "
    "grams=\"14.2\"/><nutrient amount=\"717.0\" name=\"Energy\"/><nutrient amount=\"717.0\" "
    "name=\"Energy\"/></food>";

// kFood three times, deflated at level 9 by zlib: one dynamic-code block.
constexpr std::string_view kDynamicBlock =
    "ed8eb10ac23010407fe5b859daa4085d920c821f7292b314cc452e97a17faf0ed5d9c1cdf5f11ebc70ad3543"
    "5f7344e79df3084285239eba19eb011add8c33a650985a57062ab58b45f483db5dbbb43bc2a254da931f8709"
    "c714a49bae2cf60e663f7f92b3b02edb37def81a4de1bffbc3dd07";

TEST(Inflate, ReadsStoredFixedAndDynamicBlocks) {
  // A stored block that is not the last, then a final empty fixed block.
  const std::vector<std::uint8_t> stored{0x00, 0x05, 0x00, 0xFA, 0xFF, 'h',
                                         'e',  'l',  'l',  'o',  0x03, 0x00};
  EXPECT_EQ(textOf(tools::inflate(stored, 100).bytes), "hello");

  const std::string repeated = kFood + kFood + kFood;
  const auto fixed = bytesOf(platform::deflateFixed(bytesOf(repeated)));
  const auto fromFixed = tools::inflate(fixed, repeated.size());
  EXPECT_EQ(fromFixed.error, "");
  EXPECT_EQ(textOf(fromFixed.bytes), repeated);

  const auto fromDynamic = tools::inflate(fromHex(kDynamicBlock), repeated.size());
  EXPECT_EQ(fromDynamic.error, "");
  EXPECT_EQ(textOf(fromDynamic.bytes), repeated);
}

TEST(Inflate, DamagedDataEndInAnErrorNeverBeyondTheLimit) {
  const auto dynamic = fromHex(kDynamicBlock);
  const auto cut = std::vector<std::uint8_t>(dynamic.begin(), dynamic.begin() + 40);
  const std::vector<std::uint8_t> reservedType{0x07};
  const std::vector<std::uint8_t> badComplement{0x01, 0x05, 0x00, 0x00, 0x00,
                                                'h',  'e',  'l',  'l',  'o'};
  // A fixed block whose first code is a length with distance 1 and nothing before it.
  const std::vector<std::uint8_t> distanceTooFar{0x03, 0x02, 0x00};
  for (const auto& [what, data] : std::vector<std::pair<const char*, std::vector<std::uint8_t>>>{
           {"empty", {}},
           {"cut short", cut},
           {"block type 3", reservedType},
           {"stored length and complement differ", badComplement},
           {"distance before the start", distanceTooFar}}) {
    const auto result = tools::inflate(data, 10'000);
    EXPECT_FALSE(result.error.empty()) << what;
  }
  const auto limited = tools::inflate(dynamic, 100);
  EXPECT_FALSE(limited.error.empty());
  EXPECT_LE(limited.bytes.size(), 100u);
}

TEST(ZipArchive, ListsAndReadsStoredAndDeflatedEntries) {
  const std::string archive =
      ZipBuilder()
          .add("usda_sr24/foods.index", "01001|Butter, salted\r\n", ZipBuilder::Method::Stored)
          .add("usda_sr24/01001.xml", kFood)
          .bytes();
  const tools::ZipArchive zip(bytesOf(archive), "test.jar");
  ASSERT_EQ(zip.entries().size(), 2u);
  EXPECT_EQ(zip.entries()[1].name, "usda_sr24/01001.xml");
  EXPECT_EQ(textOf(zip.read(zip.entries()[0], 1000)), "01001|Butter, salted\r\n");
  EXPECT_EQ(textOf(zip.read(zip.entries()[1], 1000)), kFood);
  EXPECT_THROW((void)zip.read(zip.entries()[1], 10), tools::DataError);
}

TEST(ZipArchive, DamagedArchivesAreRefusedWithTheirName) {
  const std::string good = ZipBuilder().add("a.xml", kFood).bytes();
  std::string badCrc = good;
  badCrc[30 + 5 + 3] = static_cast<char>(badCrc[30 + 5 + 3] ^ 0x55);  // inside the data
  std::string badOffset = good;
  badOffset[good.size() - 6] = '\x7F';  // the directory's offset points beyond the end
  for (const auto& [what, bytes] : std::vector<std::pair<const char*, std::string>>{
           {"not a zip", "just some text that is long enough to look for an end record"},
           {"too short", "PK"},
           {"cut before its directory", good.substr(0, good.size() / 2)},
           {"damaged data", badCrc},
           {"directory beyond the end", badOffset}}) {
    try {
      const tools::ZipArchive zip(bytesOf(bytes), "broken.jar");
      for (const auto& entry : zip.entries()) {
        (void)zip.read(entry, 1'000'000);
      }
      ADD_FAILURE() << what << " was read";
    } catch (const tools::DataError& error) {
      EXPECT_NE(std::string(error.what()).find("broken.jar"), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace tools_test
