#include "host_errors.hpp"

#include "platform/dos_error.hpp"

namespace platform {

int dosErrorOf(const host::FileResult& result) {
  switch (result.refusal) {
    case host::Refusal::SymbolicLink:
    case host::Refusal::NotPlainFile:
      return dos_error::kPathFileAccessError;
    case host::Refusal::Exists:
      return dos_error::kFileAlreadyExists;
    case host::Refusal::None:
      break;
  }
  if (result.errnoValue == 0) return 0;
  return dos_error::fromErrno(result.errnoValue, result.directoryMissing);
}

}  // namespace platform
