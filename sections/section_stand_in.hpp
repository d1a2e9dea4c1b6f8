// Stand-ins for the section programs that enter the diary, add foods and
// determine the requirements. This edition does those jobs with the data
// tool `nm2-data`; each stand-in says which command does its job, waits for
// a key and starts NUMO again, as every section must.
#pragma once

#include <span>
#include <string_view>

#include "platform/pc.hpp"

namespace sections {

struct StandIn {
  std::string_view title;  // the title NUMO shows while loading the section
  std::span<const std::string_view> lines;
};

// Shows the stand-in's screen, waits for a key (Ctrl-C ends the program)
// and starts NUMO; ends with a message when NUMO cannot be found.
[[noreturn]] void runStandIn(platform::Pc& pc, const StandIn& standIn);

// The sections that have no program of their own yet.
[[noreturn]] void diaryMain(platform::Pc& pc);
[[noreturn]] void foodsMain(platform::Pc& pc);

}  // namespace sections
