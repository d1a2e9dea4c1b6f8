// The values typed into the requirements form and the manual table: what is
// taken (in the units the equations work in), and the refusals, which name
// the range in the unit the person typed in and fit the status line.
#include "requirements/typed_inputs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nutrition::HeightUnit;
using nutrition::LifeStage;
using nutrition::Sex;
using nutrition::WeightUnit;
using requirements::Checked;

template <typename Value>
std::string shown(const Checked<Value>& checked) {
  return checked.value ? "taken" : checked.refusal;
}

struct MeasureCase {
  const char* typed;
  bool metric;
  double expected;  // cm or kg; 0: refused
};

TEST(TypedInputs, HeightsAreTakenInTheInstallationsUnitAndRefusedWithItsRange) {
  const std::vector<MeasureCase> cases{
      {"70", false, 177.8}, {"55.2", false, 140.208}, {"86.6", false, 219.964}, {"180", true, 180},
      {"140", true, 140},   {"220", true, 220},       {"55.1", false, 0},       {"86.7", false, 0},
      {"139.9", true, 0},   {"1800", true, 0},        {"-70", false, 0},        {"", true, 0},
  };
  for (const MeasureCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.metric ? " cm" : " in"));
    const auto unit = c.metric ? HeightUnit::Centimetres : HeightUnit::Inches;
    const auto height = requirements::heightOfTyped(c.typed, false, unit);
    if (c.expected == 0) {
      EXPECT_FALSE(height.value);
      EXPECT_EQ(height.refusal, c.metric
                                    ? "Give a height from 140 to 220 cm: the adult heights the "
                                      "equations fit"
                                    : "Give a height from 55.2 to 86.6 in: the adult heights the "
                                      "equations fit");
    } else {
      ASSERT_TRUE(height.value);
      EXPECT_NEAR(*height.value, c.expected, 1e-9);
    }
  }
}

TEST(TypedInputs, WeightsAreTakenInTheInstallationsUnitAndRefusedWithItsRange) {
  const std::vector<MeasureCase> cases{
      {"176", false, 79.83225712}, {"77.2", false, 35.0173}, {"80", true, 80},
      {"250", true, 250},          {"551.2", false, 0},      {"34.9", true, 0},
  };
  for (const MeasureCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.metric ? " kg" : " lb"));
    const auto unit = c.metric ? WeightUnit::Kilograms : WeightUnit::Pounds;
    const auto weight = requirements::weightOfTyped(c.typed, false, unit);
    if (c.expected == 0) {
      EXPECT_EQ(weight.refusal, c.metric
                                    ? "Give a weight from 35 to 250 kg: the adult weights the "
                                      "equations fit"
                                    : "Give a weight from 77.2 to 551.1 lb: the adult weights the "
                                      "equations fit");
    } else {
      ASSERT_TRUE(weight.value);
      EXPECT_NEAR(*weight.value, c.expected, 1e-4);
    }
  }
}

TEST(TypedInputs, AMalformedNumberIsRefusedWhateverItsDigits) {
  // The input field's number check has flagged "1.2.3" and the like.
  EXPECT_FALSE(requirements::heightOfTyped("70", true, HeightUnit::Inches).value);
  EXPECT_FALSE(requirements::ageOfTyped("30", true).value);
  EXPECT_FALSE(requirements::requirementOfTyped("2000", true).value);
}

TEST(TypedInputs, AgesAreWholeYearsOfTheEquations) {
  const std::string refusal =
      "Give the age in whole years from 19 to 100: the adult ages the equations serve";
  EXPECT_EQ(requirements::ageOfTyped("19", false).value, 19);
  EXPECT_EQ(requirements::ageOfTyped("84", false).value, 84);
  EXPECT_EQ(requirements::ageOfTyped("100", false).value, 100);
  for (const char* typed : {"18", "101", "30.5", "-30", ""}) {
    EXPECT_EQ(shown(requirements::ageOfTyped(typed, false)), refusal) << typed;
  }
}

TEST(TypedInputs, PregnancyAndLactationOnlyForWomenOfTheTablesAges) {
  using requirements::lifeStageOfTyped;
  EXPECT_EQ(lifeStageOfTyped("P", Sex::Female, 30).value, LifeStage::Pregnant);
  EXPECT_EQ(lifeStageOfTyped("L", Sex::Female, 50).value, LifeStage::Lactating);
  EXPECT_EQ(lifeStageOfTyped("N", Sex::Male, 30).value, LifeStage::None);
  EXPECT_EQ(lifeStageOfTyped("N", Sex::Female, 70).value, LifeStage::None);
  // The age is not typed yet: it is checked when the form is finished.
  EXPECT_EQ(lifeStageOfTyped("P", Sex::Female, std::nullopt).value, LifeStage::Pregnant);
  EXPECT_EQ(shown(lifeStageOfTyped("P", Sex::Male, 30)),
            "Only a woman can be pregnant or lactating: type N");
  EXPECT_EQ(shown(lifeStageOfTyped("L", Sex::Female, 51)),
            "Pregnancy and lactation are given for ages up to 50 years: type N");
  EXPECT_EQ(shown(lifeStageOfTyped("X", Sex::Female, 30)),
            "Type N for neither, P for pregnant or L for lactating");
}

TEST(TypedInputs, TheChoicesTakeTheirLettersAndNumbersOnly) {
  EXPECT_EQ(requirements::sexOfTyped("F").value, Sex::Female);
  EXPECT_EQ(requirements::sexOfTyped("M").value, Sex::Male);
  EXPECT_EQ(shown(requirements::sexOfTyped("W")), "Type F for female or M for male");
  EXPECT_EQ(requirements::activityOfTyped("1", false).value, nutrition::ActivityLevel::Sedentary);
  EXPECT_EQ(requirements::activityOfTyped("5", false).value, nutrition::ActivityLevel::VeryActive);
  for (const char* typed : {"0", "6", "-", "."}) {
    EXPECT_EQ(shown(requirements::activityOfTyped(typed, false)),
              "Type the activity level, 1 to 5, as listed below")
        << typed;
  }
  EXPECT_EQ(requirements::methodOfTyped("1", false).value, nutrition::RmrMethod::MifflinStJeor);
  EXPECT_EQ(requirements::methodOfTyped("2", false).value, nutrition::RmrMethod::HarrisBenedict);
  EXPECT_EQ(shown(requirements::methodOfTyped("3", false)),
            "Type 1 for Mifflin-St Jeor or 2 for Harris-Benedict");
}

TEST(TypedInputs, ManualValuesAreWholeNumbersThatARecordHolds) {
  struct Case {
    const char* typed;
    int expected;  // -1: refused
  };
  for (const Case& c :
       {Case{"2759", 2759}, Case{"0", 0}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"32767", 32767},
        Case{"32767.5", -1}, Case{"40000", -1}, Case{"-1", -1}, Case{"", -1}}) {
    SCOPED_TRACE(c.typed);
    const auto value = requirements::requirementOfTyped(c.typed, false);
    if (c.expected < 0) {
      EXPECT_EQ(value.refusal,
                "Give a number from 0 to 32767, the most a requirement record holds");
    } else {
      EXPECT_EQ(value.value, c.expected);
    }
  }
}

TEST(TypedInputs, EveryRefusalFitsTheStatusLine) {
  constexpr std::size_t kStatusWidth = 79;
  const std::vector<std::string> refusals{
      requirements::heightRefusalText(HeightUnit::Inches),
      requirements::heightRefusalText(HeightUnit::Centimetres),
      requirements::weightRefusalText(WeightUnit::Pounds),
      requirements::weightRefusalText(WeightUnit::Kilograms),
      requirements::ageRefusalText(),
      requirements::sexRefusalText(),
      requirements::activityRefusalText(),
      requirements::lifeStageRefusalText(Sex::Male),
      requirements::lifeStageRefusalText(Sex::Female),
      requirements::requirementOfTyped("", false).refusal,
  };
  for (const std::string& refusal : refusals) {
    EXPECT_LE(refusal.size(), kStatusWidth) << refusal;
  }
}

TEST(TypedInputs, MeasuresAreShownToATenthInTheInstallationsUnit) {
  EXPECT_EQ(requirements::heightText(180, HeightUnit::Centimetres), "180");
  EXPECT_EQ(requirements::heightText(180, HeightUnit::Inches), "70.9");
  EXPECT_EQ(requirements::weightText(80, WeightUnit::Pounds), "176.4");
  EXPECT_EQ(requirements::weightText(68.04, WeightUnit::Pounds), "150");
}

}  // namespace
