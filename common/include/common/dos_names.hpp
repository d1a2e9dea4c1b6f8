// The DOS names a person types into a section: a directory in the family's
// form ("C:\DIET\") and the base name of a person's data file ("JOHN").
// Each check gives the name as the files keep it, or why DOS would refuse
// it, in words for the row-24 message.
#pragma once

#include <string>
#include <string_view>

#include "formats/personnel_file.hpp"

namespace common {

// The width of a directory field of the configuration.
inline constexpr std::size_t kDirectoryWidth = 62;
using formats::personnel::kPersonnelBaseName;

struct NameCheck {
  std::string name;     // the name as kept, when accepted
  std::string problem;  // empty when accepted
  bool accepted() const { return problem.empty(); }
};

// A directory: blanks around it dropped, capitals, an optional drive
// ("C:"), then names of the 8.3 form separated by "\" (a leading "\" for
// the drive's root). A directory that does not end in "\" gets one, as the
// configuration's directories are used as prefixes; a bare drive "C:"
// stays as it is. Empty is the current directory.
NameCheck checkDosDirectory(std::string_view typed);

// A data file's base name: 1 to 8 of the characters DOS allows in a name,
// in capitals, no extension, and not the personnel file's.
NameCheck checkDataFileName(std::string_view typed);

// Whether a character may stand in a DOS file name: letters, digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~.
bool isDosNameCharacter(char c);

}  // namespace common
