// The texts of the DOS/BASIC error numbers and the mapping from POSIX errno.
#include "platform/dos_error.hpp"

#include <cerrno>

namespace platform::dos_error {
namespace {

struct ErrorText {
  int code;
  std::string_view text;
};

constexpr ErrorText kTexts[] = {
    {kIllegalFunctionCall, "Illegal function call"},
    {kDeviceFault, "Device fault"},
    {kInternalError, "Internal error"},
    {kBadFileNumber, "Bad file number"},
    {kFileNotFound, "File not found"},
    {kFileAlreadyOpen, "File already open"},
    {kDeviceIoError, "Device I/O error"},
    {kFileAlreadyExists, "File already exists"},
    {kDiskFull, "Disk full"},
    {kInputPastEnd, "Input past end"},
    {kBadRecordNumber, "Bad record number"},
    {kBadFileName, "Bad file name"},
    {kTooManyFiles, "Too many files"},
    {kPermissionDenied, "Permission denied"},
    {kRenameAcrossDisks, "Rename across disks"},
    {kPathFileAccessError, "Path/File access error"},
    {kPathNotFound, "Path not found"},
};

}  // namespace

std::string_view text(int code) {
  for (const ErrorText& entry : kTexts) {
    if (entry.code == code) return entry.text;
  }
  return "Unprintable error";
}

int fromErrno(int errnoValue, bool directoryMissing) {
  switch (errnoValue) {
    case ENOENT:
      return directoryMissing ? kPathNotFound : kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kPathFileAccessError;
    case EROFS:
      return kPermissionDenied;
    case EEXIST:
      return kFileAlreadyExists;
    case EXDEV:
      return kRenameAcrossDisks;
    case EIO:
      return kDeviceIoError;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
      return kBadFileName;
    default:
      return kInternalError;
  }
}

}  // namespace platform::dos_error
