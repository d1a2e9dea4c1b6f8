// Small copies of the USDA database in its two published forms, written by
// the tests: the release-24 archive (a zip of one XML file per food and
// foods.index) and the SR Legacy CSV directory. The values of butter and
// egg are the database's own.
#pragma once

#include <filesystem>
#include <string>

#include "tool_fixture.hpp"
#include "zip_fixture.hpp"

namespace tools_test {

inline std::string sr24Food(const std::string& uid, const std::string& name,
                            const std::string& measures, const std::string& nutrients) {
  return "<food uid=\"" + uid + "\" fcf=\"8.79\" name=\"" + name + "\">" + measures + nutrients +
         "</food>";
}

inline std::string measure(const std::string& amount, const std::string& name,
                           const std::string& grams) {
  return "<measure amount=\"" + amount + "\" name=\"" + name + "\" grams=\"" + grams + "\"/>";
}

inline std::string nutrient(const std::string& name, const std::string& amount) {
  return "<nutrient amount=\"" + amount + "\" name=\"" + name + "\"/>";
}

inline std::string butterXml() {
  return sr24Food("01001", "Butter, salted",
                  measure("1.0", "cup", "227.0") + measure("1.0", "tbsp", "14.2") +
                      measure("1.0", "pat (1&quot; sq, 1/3&quot; high)", "5.0"),
                  nutrient("Energy", "717.0") + nutrient("Protein", "0.85") +
                      nutrient("Fat", "81.11") + nutrient("Caffeine", "0.0") +
                      nutrient("Sodium", "714.0") + nutrient("Vitamin A", "2499.0") +
                      nutrient("B1 (Thiamine)", "0.0050") + nutrient("Cholesterol", "215.0") +
                      nutrient("Vitamin D", "60.0"));
}

inline std::string eggXml() {
  return sr24Food(
      "01123", "Egg, whole, raw, fresh",
      measure("1.0", "large", "50.0") + measure("1.0", "cup (4.86 large eggs)", "243.0"),
      nutrient("Energy", "143.0") + nutrient("Protein", "12.56"));
}

// Butter and egg (dairy), two baby foods (one numbered where later releases
// put foods, 43536), a turtle of no group, and a food that foods.index does
// not list (an earlier release's).
inline ZipBuilder sr24Archive() {
  ZipBuilder zip;
  zip.add("usda_sr24/foods.index",
          "01123|Egg, whole, raw, fresh\r\n01001|Butter, salted\r\n03100|Babyfood, cereal, "
          "rice\r\n43536|Babyfood, dessert, peach yogurt\r\n93600|Turtle, green, raw\r\n",
          ZipBuilder::Method::Stored)
      .add("usda_sr24/01001.xml", butterXml())
      .add("usda_sr24/01123.xml", eggXml())
      .add("usda_sr24/03100.xml",
           sr24Food("03100", "Babyfood, cereal, rice", measure("1.0", "tbsp", "2.4"),
                    nutrient("Energy", "391.0")))
      .add("usda_sr24/43536.xml",
           sr24Food("43536", "Babyfood, dessert, peach yogurt", "", nutrient("Energy", "90.0")))
      .add("usda_sr24/93600.xml",
           sr24Food("93600", "Turtle, green, raw", "", nutrient("Energy", "89.0")))
      .add("usda_sr24/01999.xml", sr24Food("01999", "BUTTER,OLD", "", nutrient("Energy", "700.0")));
  return zip;
}

// The same butter and egg, and cooked rice, as the SR Legacy CSV download
// gives them (the portions of butter out of their order).
inline void writeSrLegacyCsv(const std::filesystem::path& directory, bool withNdbNumbers = true) {
  std::filesystem::create_directories(directory);
  writeFile(directory / "food.csv",
            "\"fdc_id\",\"data_type\",\"description\",\"food_category_id\",\"publication_date\"\n"
            "\"173410\",\"sr_legacy_food\",\"Butter, salted\",\"1\",\"2019-04-01\"\n"
            "\"171287\",\"sr_legacy_food\",\"Egg, whole, raw, fresh\",\"1\",\"2019-04-01\"\n"
            "\"169756\",\"sr_legacy_food\",\"Rice, white, cooked\",\"20\",\"2019-04-01\"\n"
            "\"2000001\",\"branded_food\",\"SOME COOKIES\",\"\",\"2020-01-01\"\n");
  writeFile(directory / "food_category.csv",
            "\"id\",\"code\",\"description\"\n\"1\",\"0100\",\"Dairy and Egg Products\"\n"
            "\"20\",\"2000\",\"Cereal Grains and Pasta\"\n");
  writeFile(directory / "nutrient.csv",
            "\"id\",\"name\",\"unit_name\",\"nutrient_nbr\",\"rank\"\n"
            "\"1008\",\"Energy\",\"KCAL\",\"208\",\"300\"\n"
            "\"1062\",\"Energy\",\"kJ\",\"268\",\"400\"\n"
            "\"1003\",\"Protein\",\"G\",\"203\",\"600\"\n"
            "\"1165\",\"Thiamin\",\"MG\",\"404\",\"6700\"\n");
  writeFile(directory / "food_nutrient.csv",
            "\"id\",\"fdc_id\",\"nutrient_id\",\"amount\",\"data_points\"\n"
            "\"1\",\"173410\",\"1008\",\"717\",\"\"\n"
            "\"2\",\"173410\",\"1062\",\"3000\",\"\"\n"
            "\"3\",\"173410\",\"1003\",\"0.85\",\"\"\n"
            "\"4\",\"173410\",\"1165\",\"0.005\",\"\"\n"
            "\"5\",\"171287\",\"1008\",\"143\",\"\"\n"
            "\"6\",\"169756\",\"1008\",\"130\",\"\"\n"
            "\"7\",\"2000001\",\"1008\",\"480\",\"\"\n");
  writeFile(directory / "food_portion.csv",
            "\"id\",\"fdc_id\",\"seq_num\",\"amount\",\"measure_unit_id\",\"portion_description\","
            "\"modifier\",\"gram_weight\"\n"
            "\"10\",\"173410\",\"2\",\"1\",\"9999\",\"\",\"tbsp\",\"14.2\"\n"
            "\"11\",\"173410\",\"1\",\"1\",\"9999\",\"\",\"cup\",\"227\"\n"
            "\"12\",\"171287\",\"1\",\"1\",\"9999\",\"\",\"large\",\"50\"\n");
  if (withNdbNumbers) {
    writeFile(directory / "sr_legacy_food.csv",
              "\"fdc_id\",\"NDB_number\"\n\"173410\",\"1001\"\n\"171287\",\"1123\"\n");
  }
}

// An installation made by init with an empty food directory FOOD\, and
// the small copy of the database's archive beside it.
class FoodSourceTest : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    ok({"init", dir.string(), "--food-dir", "FOOD\\"});
    removeStarterFoods(dir / "FOOD");
    archive = root / "usda_sr24.jar";
    writeFile(archive, sr24Archive().bytes());
  }

  std::filesystem::path archive;
};

}  // namespace tools_test
