// The archive of the people directory, where nothing removed is lost: a
// removed person's files go into ARCHIVE\ as they were, and at a new year
// every person's files of the old year go into ARCHIVE\YYYY\ (the old year
// in four digits) before the day records are zeroed. nm2-data keeps removed
// persons in the same ARCHIVE\.
#pragma once

#include <string>
#include <string_view>

#include "platform/pc.hpp"

namespace utilities {

inline constexpr std::string_view kArchiveDirectory = "ARCHIVE\\";

// The archive of a year: "C:\DIET\ARCHIVE\1990\" for the people directory
// "C:\DIET\".
std::string yearArchive(std::string_view peopleDir, int year);

}  // namespace utilities
