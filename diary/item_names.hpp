// The 24 items of a day record by short name, for the diary's screens and
// messages ("the day's Sodium would ..."): the first four as a day holds
// them, the nutrients as the reports label them without their dashes and
// unit.
#pragma once

#include <string>

namespace diary {

// Field 1-24 of a day record.
std::string itemName(int field);

// The unit at the end of a nutrient's report label ("G", "Mg", "IU");
// empty for fields 1-4.
std::string itemUnit(int field);

}  // namespace diary
