// Where a program file named by a program ("NUMO.EXE", "NM2-ANL") lives on
// the host: the current directory first (in any case, with or without
// ".EXE"), else the installed executable, its name in lower case without
// ".EXE", in the program directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/dos_path.hpp"
#include "platform/settings.hpp"

namespace platform {

// Whether a file name has no drive and no directory part.
bool isBareName(std::string_view name);
// Whether a bare name names a program file (ends in ".EXE" in any case).
bool isProgramFileName(std::string_view name);

std::optional<std::filesystem::path> lookUpProgram(const DosPathMapper& paths,
                                                   const Settings& settings,
                                                   std::string_view programFile);

}  // namespace platform
