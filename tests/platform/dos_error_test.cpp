#include "platform/dos_error.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace platform::dos_error {
namespace {

TEST(DosError, FromErrno) {
  struct Case {
    int errnoValue;
    bool directoryMissing;
    int code;
  };
  const std::vector<Case> cases{
      {ENOENT, false, 53}, {ENOENT, true, 76},        {ENOTDIR, false, 76}, {EMFILE, false, 67},
      {ENFILE, false, 67}, {EACCES, false, 75},       {EPERM, false, 75},   {EISDIR, false, 75},
      {EIO, false, 57},    {ENAMETOOLONG, false, 64}, {EINVAL, false, 64},  {ENOMEM, false, 51},
      {EBADF, false, 51},  {EROFS, false, 70},        {EEXIST, false, 58},  {EXDEV, false, 74},
      {ENOSPC, false, 61}, {EDQUOT, false, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errnoValue);
    EXPECT_EQ(fromErrno(c.errnoValue, c.directoryMissing), c.code);
  }
}

TEST(DosError, Texts) {
  EXPECT_EQ(text(53), "File not found");
  EXPECT_EQ(text(76), "Path not found");
  EXPECT_EQ(text(67), "Too many files");
  EXPECT_EQ(text(75), "Path/File access error");
  EXPECT_EQ(text(25), "Device fault");
  EXPECT_EQ(text(57), "Device I/O error");
  EXPECT_EQ(text(58), "File already exists");
  EXPECT_EQ(text(61), "Disk full");
  EXPECT_EQ(text(70), "Permission denied");
  EXPECT_EQ(text(74), "Rename across disks");
  EXPECT_EQ(text(4), "Unprintable error");
}

}  // namespace
}  // namespace platform::dos_error
