// The installation lock for a command's read-modify-write: the lock the
// section programs take (platform/host/installation_lock.hpp), waited for
// in real time. A command takes it before it reads what it will change and
// holds it until its files are written, so that two commands (or a command
// and a section program) never undo each other's change.
#pragma once

#include <ostream>

#include "platform/host/installation_lock.hpp"
#include "tools/installation.hpp"

namespace tools {

// Waits up to 10 s for another program's change (saying so on `err` once),
// then throws DataError.
platform::host::InstallationLock lockInstallation(const Installation& installation,
                                                  std::ostream& err);

}  // namespace tools
