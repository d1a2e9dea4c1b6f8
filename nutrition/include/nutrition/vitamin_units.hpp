// The international units in which the records hold vitamins A and D,
// against the micrograms in which the Dietary Reference Intakes give them.
#pragma once

namespace nutrition {

// One IU of vitamin D is 0.025 ug of cholecalciferol: 40 IU per ug.
inline constexpr double kVitaminDIuPerUg = 40.0;

// One IU of vitamin A is the activity of 0.3 ug of all-trans retinol, so
// 1 ug of retinol activity equivalents (RAE) is 10/3 IU. This is the one
// factor that does not depend on the make-up of a diet (an IU of dietary
// beta-carotene is only 0.05 ug RAE); it states the requirement as the
// preformed vitamin A that meets it. docs/requirements.md says more.
inline constexpr double kVitaminAIuPerUgRae = 10.0 / 3.0;

constexpr double vitaminDIuOfUg(double amount_ug) {
  return amount_ug * kVitaminDIuPerUg;
}
constexpr double vitaminAIuOfUgRae(double amount_ugRae) {
  return amount_ugRae * kVitaminAIuPerUgRae;
}

}  // namespace nutrition
