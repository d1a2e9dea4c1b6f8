// DOS/BASIC error numbers as the programs see them, with their texts.
#pragma once

#include <string_view>

namespace platform::dos_error {

inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kInternalError = 51;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kPermissionDenied = 70;  // a write-protected disk, a locked file
inline constexpr int kRenameAcrossDisks = 74;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kDeviceFault = 25;

// "File not found", "Device fault", ...; "Unprintable error" for numbers
// without a text.
std::string_view text(int code);

// Maps a POSIX errno of a failed file operation to the DOS error number:
// ENOENT 53 (76 when a directory of the path is missing, which the caller
// tells by `directoryMissing`), ENOTDIR 76, EMFILE/ENFILE 67,
// EACCES/EPERM/EISDIR 75, EROFS 70 (DOS's write-protected disk), EEXIST 58,
// EXDEV 74, EIO 57, ENOSPC/EDQUOT 61, ENAMETOOLONG/EINVAL/EILSEQ/ELOOP 64,
// anything else 51.
int fromErrno(int errnoValue, bool directoryMissing = false);

}  // namespace platform::dos_error
