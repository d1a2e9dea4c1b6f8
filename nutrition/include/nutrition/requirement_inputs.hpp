// What a person's daily requirements are computed from.
#pragma once

namespace nutrition {

enum class Sex { Female, Male };

// Pregnancy and lactation have reference intakes of their own.
enum class LifeStage { None, Pregnant, Lactating };

enum class ActivityLevel { Sedentary, Light, Moderate, Active, VeryActive };

// The equation for the resting metabolic rate.
enum class RmrMethod { MifflinStJeor, HarrisBenedict };

struct RequirementInputs {
  double height_cm = 0;
  double weight_kg = 0;
  int age_years = 0;
  Sex sex = Sex::Female;
  LifeStage lifeStage = LifeStage::None;
  ActivityLevel activity = ActivityLevel::Sedentary;
  RmrMethod method = RmrMethod::MifflinStJeor;

  friend bool operator==(const RequirementInputs&, const RequirementInputs&) = default;
};

}  // namespace nutrition
