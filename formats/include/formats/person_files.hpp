// Which files of the people directory are a person's: every file of the
// base name of the person's data file, whatever its extension and in any
// case (the data file JOHN.PRS, the diary journal JOHN.JRN), as they are
// archived, renamed and removed together. Never a file of the installation
// that can share the name when the people directory is the installation's
// own: a file of the personnel file's base name DIETPRS, or one ending in
// .EXE, .CNF or .LCK.
#pragma once

#include <string_view>

#include "formats/personnel_file.hpp"

namespace formats::personnel {

// Whether `fileName` ("JOHN.JRN") is a file of the person whose data file
// has the base name `baseName` ("JOHN").
bool isFileOfPerson(std::string_view fileName, std::string_view baseName);

}  // namespace formats::personnel
