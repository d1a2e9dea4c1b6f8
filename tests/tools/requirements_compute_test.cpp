// nm2-data requirements compute: the listing of the computed requirements,
// what it refuses, and --write into a person's data file (the RDA record
// and record 368, checked byte by byte, everything else untouched).
#include <sstream>

#include "tool_fixture.hpp"

namespace tools_test {
namespace {

// A man of 30, 180 cm, 80 kg, moderately active.
const std::vector<std::string> kManOf30{"requirements", "compute", "--sex",      "M",
                                        "--age",        "30",      "--height",   "180cm",
                                        "--weight",     "80kg",    "--activity", "moderate"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct ListedItem {
  std::string label;
  int value = 0;
  std::string basis;
};

// The listing's lines: the label in 28 columns, the value in 6, the basis.
std::vector<ListedItem> listedItems(const std::string& out) {
  std::vector<ListedItem> items;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 36) {
      break;
    }
    std::string label = line.substr(0, 28);
    label.erase(label.find_last_not_of(' ') + 1);
    items.push_back({label, std::stoi(line.substr(28, 6)), line.substr(36)});
  }
  return items;
}

// Fields 1-24 of the man of 30, worked out from the sources: 1780 * 1.55 =
// 2759 kcal; Mifflin-St Jeor 1780; 80 kg; Devine 74.99 kg; protein RDA 56 g;
// fats 0.35 and 0.10 of 2759 kcal at 9 kcal/g, 17 + 1.6 g, the rest;
// cholesterol 300 mg; the RDAs and AIs of males 19-30 years; vitamin A 900
// ug * 10/3 = 3000 IU; B1 1.2 and B2 1.3 mg rounded to 1; vitamin D 15 ug *
// 40 = 600 IU.
const std::vector<int> kManOf30Values{2759, 1780, 80,   75,   56,   107, 31, 58, 19, 300, 130, 1000,
                                      700,  8,    3400, 1500, 3000, 1,   1,  16, 90, 38,  400, 600};

class RequirementsComputeTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    data = dir / "PEOPLE" / "JSMITH.PRS";
  }

  // Bytes 0-4 of the configuration's record 1: the installation's units.
  void setUnits(std::string_view units) {
    auto bytes = fileBytes(dir / "NM2-FIG.CNF");
    std::copy(units.begin(), units.end(), bytes.begin());
    writeFile(dir / "NM2-FIG.CNF", std::string(bytes.begin(), bytes.end()));
  }

  std::vector<std::string> writeArgs(const std::vector<std::string>& more = {}) {
    return with(with(kManOf30, {"--write", dir.string(), "JSMITH"}), more);
  }

  fs::path data;
};

TEST_F(RequirementsComputeTest, ListsEveryItemWithTheReportsLabelAndItsValue) {
  const auto result = ok(kManOf30);
  const auto items = listedItems(result.out);
  ASSERT_EQ(items.size(), 24u) << result.out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].value, kManOf30Values[i]) << items[i].label;
  }
  EXPECT_EQ(items[0].label, "Estimated Calorie needs");
  EXPECT_EQ(items[1].label, "RMR Calories");
  EXPECT_EQ(items[3].label, "Ideal Weight");
  EXPECT_EQ(items[9].label, "Cholesterol ------------(G");
  EXPECT_EQ(items[23].label, "VIT. D **---------------(IU");
  EXPECT_EQ(items[1].basis, "Mifflin-St Jeor equation");
  EXPECT_EQ(items[2].basis, "kg, the weight given");
  EXPECT_EQ(items[13].basis, "RDA 8 mg, males 19-30 years");
  EXPECT_EQ(result.err, "");
}

TEST_F(RequirementsComputeTest, WeightsAreListedInTheUnitOfTheWeightGiven) {
  // A woman of 45, 65 in (165.1 cm), 154 lb (69.85 kg), sedentary:
  // 10 * 69.85 + 6.25 * 165.1 - 5 * 45 - 161 = 1344.4 kcal, * 1.2 = 1613.3;
  // Devine 45.5 + 2.3 * 5 = 57 kg = 125.7 lb.
  const auto items =
      listedItems(ok({"requirements", "compute", "--sex", "f", "--age", "45", "--height", "65in",
                      "--weight", "154LB", "--activity", "Sedentary"})
                      .out);
  ASSERT_EQ(items.size(), 24u);
  EXPECT_EQ(items[0].value, 1613);
  EXPECT_EQ(items[1].value, 1344);
  EXPECT_EQ(items[2].value, 154);
  EXPECT_EQ(items[2].basis, "lb, the weight given");
  EXPECT_EQ(items[3].value, 126);
  EXPECT_EQ(items[11].value, 1000);  // calcium, females 31-50 years
  EXPECT_EQ(items[13].value, 18);    // iron
}

TEST_F(RequirementsComputeTest, HarrisBenedictAndTheLifeStagesAreChosenByOptions) {
  // 88.362 + 13.397 * 80 + 4.799 * 180 - 5.677 * 30 = 1853.6 kcal.
  const auto harris = listedItems(ok(with(kManOf30, {"--method", "harris"})).out);
  ASSERT_EQ(harris.size(), 24u);
  EXPECT_EQ(harris[1].value, 1854);
  EXPECT_EQ(harris[1].basis, "Harris-Benedict equation");

  const auto pregnant =
      listedItems(ok({"requirements", "compute", "--sex", "F", "--age", "28", "--height", "165cm",
                      "--weight", "65kg", "--activity", "light", "--pregnant"})
                      .out);
  ASSERT_EQ(pregnant.size(), 24u);
  EXPECT_EQ(pregnant[13].value, 27);    // iron, pregnancy 19-30 years
  EXPECT_EQ(pregnant[16].value, 2567);  // vitamin A 770 ug * 10/3
}

TEST_F(RequirementsComputeTest, RefusesWhatTheComputationIsNotMadeForAndNamesTheRange) {
  const std::vector<std::string> woman{"requirements", "compute", "--sex",      "F",
                                       "--age",        "30",      "--height",   "165cm",
                                       "--weight",     "60kg",    "--activity", "light"};
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"--age", "18"}, "an age of 18 is outside 19 to 100 years"},
      {{"--age", "101"}, "an age of 101 is outside 19 to 100 years"},
      {{"--height", "250cm"}, "a height of 250 cm is outside 140 to 220 cm"},
      {{"--height", "90in"}, "a height of 90 in is outside 55.2 to 86.6 in"},
      {{"--weight", "20kg"}, "a weight of 20 kg is outside 35 to 250 kg"},
      {{"--weight", "600lb"}, "a weight of 600 lb is outside 77.2 to 551.1 lb"},
      {{"--sex", "M", "--lactating"}, "only a woman can be pregnant or lactating"},
      {{"--age", "51", "--pregnant"}, "pregnancy and lactation are given for ages up to 50"},
      {{"--pregnant", "--lactating"}, "give --pregnant or --lactating, not both"},
      {{"--height", "165"}, "--height \"165\": give a number and its unit, for example 180cm"},
      {{"--height", "1.65m"}, "give a number and its unit"},
      {{"--weight", "-60kg"}, "give a number and its unit, for example 80kg or 176lb"},
      {{"--age", "thirty"}, "--age \"thirty\": give the age in whole years"},
      {{"--sex", "X"}, "give F or M"},
      {{"--activity", "lazy"}, "give one of sedentary, light, moderate, active, very-active"},
      {{"--method", "owen"}, "give mifflin or harris"},
      {{"JSMITH"}, "too many arguments"},
      {{"--force"}, "--force goes with --write"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = woman;
    for (std::size_t i = 0; i < c.args.size(); ++i) {
      const auto known = std::find(args.begin(), args.end(), c.args[i]);
      const bool valued = i + 1 < c.args.size() && c.args[i + 1].rfind("--", 0) != 0;
      if (known != args.end() && valued) {
        *(known + 1) = c.args[++i];  // replaces the option's value
      } else {
        args.push_back(c.args[i]);
      }
    }
    const auto result = run(args);
    EXPECT_EQ(result.status, tools::kExitUsage) << c.expected;
    EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << c.expected;
  }
  const auto missing = run({"requirements", "compute", "--sex", "F", "--height", "165cm"});
  EXPECT_EQ(missing.status, tools::kExitUsage);
  EXPECT_NE(missing.err.find("--age is needed"), std::string::npos) << missing.err;
}

TEST_F(RequirementsComputeTest, WriteSetsTheRdaRecordAndItsInputsAndNothingElse) {
  const auto before = fileBytes(data);
  const auto result = ok(writeArgs());
  const auto after = fileBytes(data);
  ASSERT_EQ(after.size(), before.size());

  // The installation keeps weights in pounds (its settings are blank):
  // 80 kg = 176.4 lb, 74.99 kg = 165.3 lb.
  const std::string rda = recordText(after, kDataRecord, 371);
  std::vector<int> expected = kManOf30Values;
  expected[2] = 176;
  expected[3] = 165;
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(fieldOf(rda, k), expected[std::size_t(k - 1)]) << k;
  }
  for (int k = 25; k <= 30; ++k) {
    EXPECT_EQ(fieldOf(rda, k), 0) << k;
  }

  // Record 368 built by hand: 1800 mm, 8000 dag, 30 years, male (2), no
  // life stage, moderate (3), Mifflin-St Jeor (1), 15 June 2024.
  std::string inputs(kDataRecord, '\0');
  const int fields[] = {1800, 8000, 30, 2, 0, 3, 1, 2024, 6, 15};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    inputs[2 * i] = static_cast<char>(fields[i] & 0xFF);
    inputs[2 * i + 1] = static_cast<char>(fields[i] >> 8);
  }
  EXPECT_EQ(recordText(after, kDataRecord, 368), inputs);

  for (std::size_t n = 1; n <= 372; ++n) {
    if (n == 368 || n == 371) {
      continue;
    }
    EXPECT_EQ(recordText(after, kDataRecord, n), recordText(before, kDataRecord, n)) << n;
  }
  EXPECT_NE(result.out.find("wrote the RDA requirements and what they were computed from into "
                            "PEOPLE\\JSMITH.PRS\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("the weights are written in lb, the installation's unit: Current "
                            "Weight 176, Ideal Weight 165\n"),
            std::string::npos)
      << result.out;
  // The manual record is still all zeros, so the Manual column shows zeros.
  EXPECT_NE(result.err.find("manual requirements are all 0"), std::string::npos) << result.err;
}

TEST_F(RequirementsComputeTest, WriteUsesTheInstallationsUnitAndSaysNothingWhenItIsTheGivenOne) {
  setUnits("KGCM1");
  writeFile(root / "needs.csv", "kind,protein\nmanual,60\n");
  ok({"requirements", dir.string(), "JSMITH", (root / "needs.csv").string()});
  const auto result = ok(writeArgs());
  const std::string rda = recordText(fileBytes(data), kDataRecord, 371);
  EXPECT_EQ(fieldOf(rda, 3), 80);
  EXPECT_EQ(fieldOf(rda, 4), 75);
  EXPECT_EQ(result.out.find("weights are written"), std::string::npos) << result.out;
  EXPECT_EQ(result.err, "");  // the manual requirements are set
  EXPECT_EQ(fieldOf(recordText(fileBytes(data), kDataRecord, 367), 5), 60);

  // Pounds given, kilograms written.
  const auto pounds =
      ok({"requirements", "compute", "--sex", "M", "--age", "30", "--height", "180cm", "--weight",
          "176.4lb", "--activity", "moderate", "--write", dir.string(), "JSMITH", "--force"});
  EXPECT_NE(pounds.out.find("written in kg, the installation's unit: Current Weight 80,"),
            std::string::npos)
      << pounds.out;
}

TEST_F(RequirementsComputeTest, RequirementsAlreadySetAreReplacedOnlyWithForce) {
  ok(writeArgs());
  // Field 27 of the RDA record is not an item: it is kept.
  auto bytes = fileBytes(data);
  bytes[kDataRecord * 370 + 52] = 0x2A;
  writeFile(data, std::string(bytes.begin(), bytes.end()));
  const auto before = fileBytes(data);

  auto older = writeArgs();
  older[5] = "50";  // --age 50
  const auto refused = run(older);
  EXPECT_EQ(refused.status, tools::kExitDataError);
  EXPECT_NE(refused.err.find("the RDA requirements of PEOPLE\\JSMITH.PRS are already set "
                             "(--force replaces them)"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(fileBytes(data), before);

  older.push_back("--force");
  ok(older);
  const auto after = fileBytes(data);
  // 1780 - 5 * 20 = 1680 kcal for twenty years more.
  EXPECT_EQ(fieldOf(recordText(after, kDataRecord, 371), 2), 1680);
  EXPECT_EQ(fieldOf(recordText(after, kDataRecord, 371), 27), 0x2A);
  EXPECT_EQ(fieldOf(recordText(after, kDataRecord, 368), 3), 50);
}

TEST_F(RequirementsComputeTest, NothingIsWrittenForABadDataFileOrARefusedPerson) {
  const auto missing = run(with(kManOf30, {"--write", dir.string(), "NOBODY"}));
  EXPECT_EQ(missing.status, tools::kExitDataError);

  auto bytes = fileBytes(data);
  bytes[kDataRecord * 371] = 'X';  // the version record no longer says VERSION 2.
  writeFile(data, std::string(bytes.begin(), bytes.end()));
  const auto before = fileBytes(data);
  const auto result = run(writeArgs());
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_EQ(fileBytes(data), before);
}

TEST_F(RequirementsComputeTest, IsFoundByItsTwoWordsBeforeTheOneWordImport) {
  EXPECT_NE(ok({"--help"}).out.find("\n  requirements compute\n                 compute a "),
            std::string::npos);
  const auto result = run({"requirements", "compute", "--sex", "F"});
  EXPECT_EQ(result.status, tools::kExitUsage);
  EXPECT_NE(result.err.find("nm2-data requirements compute: --age is needed"), std::string::npos)
      << result.err;
  // Without "compute" the words are the import's DIR PERSON FILE.csv.
  const auto import = run({"requirements", dir.string(), "JSMITH", (root / "none.csv").string()});
  EXPECT_NE(import.err.find("nm2-data requirements: cannot read"), std::string::npos) << import.err;
}

class ProtectedComputeTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeProtectedInstallation();
  }
};

TEST_F(ProtectedComputeTest, WriteAsksForThePasswordAndAWrongOneWritesNothing) {
  const auto before = fileBytes(dir / "ANN.PRS");
  passwords.answers = {"WRONG"};
  const auto refused = run(with(kManOf30, {"--write", dir.string(), "ANN"}));
  EXPECT_EQ(refused.status, tools::kExitDataError);
  EXPECT_EQ(fileBytes(dir / "ANN.PRS"), before);

  passwords.answers = {"own"};
  ok(with(kManOf30, {"--write", dir.string(), "ANN"}));
  EXPECT_EQ(passwords.prompts.back(), "Password for ANN: ");
  EXPECT_EQ(fieldOf(recordText(fileBytes(dir / "ANN.PRS"), kDataRecord, 371), 2), 1780);
}

}  // namespace
}  // namespace tools_test
