#include "common/common_module.hpp"

namespace common {

CommonModule::CommonModule(platform::Pc& pcRef, ProgramKind programKind)
    : pc(pcRef), program(programKind) {}

}  // namespace common
