// The DOS error number of a failed host file operation.
#pragma once

#include "platform/host/file_result.hpp"

namespace platform {

// A link or a special file at the name is a path/file access error (75), a
// name that is taken 58, and a failed call its errno's number.
int dosErrorOf(const host::FileResult& result);

}  // namespace platform
