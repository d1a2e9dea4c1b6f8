// Reading a file whole through the Pc: at most the caller's limit, the
// file's size beside it, and what is not a plain file refused at once, by
// readFile and by OPEN alike.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "tests/platform/file_writes_fixture.hpp"

namespace platform::file_tests {
namespace {

constexpr std::uintmax_t kEightGibibytes = std::uintmax_t{8} << 30;

using ReadFileTest = WriteTest;

TEST_F(ReadFileTest, ReadsAtMostTheLimitAndTellsTheWholeSize) {
  h.dir.write("DIET/MARY.PRS", std::string(300, 'm'));
  const std::optional<FileBytes> read = h.pc.readFile("diet\\mary.prs", 100);
  ASSERT_TRUE(read);
  EXPECT_EQ(textOf(read->bytes), std::string(100, 'm'));
  EXPECT_EQ(read->size_bytes, 300u);

  const std::optional<FileBytes> whole = h.pc.readFile("DIET\\MARY.PRS", 1000);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->bytes.size(), 300u);
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ReadFileTest, ASparseFileOfEightGibibytesIsNotReadWhole) {
  const fs::path file = h.dir.write("NM2-FIG.CNF", "CONFIGURED");
  fs::resize_file(file, kEightGibibytes);
  const std::optional<FileBytes> read = h.pc.readFile("NM2-FIG.CNF", 272);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bytes.size(), 272u);
  EXPECT_EQ(read->size_bytes, kEightGibibytes);
  EXPECT_EQ(textOf(read->bytes).substr(0, 10), "CONFIGURED");
}

TEST_F(ReadFileTest, MissingNamesAndBadNames) {
  h.dir.makeDirectory("DIET");
  struct Case {
    const char* path;
    int code;
  };
  for (const Case& c : {Case{"MISSING.PRS", 53}, Case{"NODIR\\MARY.PRS", 76},
                        Case{"DIET\\*.PRS", 64}, Case{"", 64}, Case{"DIET", 75}}) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(h.pc.readFile(c.path, 100));
    EXPECT_EQ(takeErrors(), std::vector<int>{c.code});
  }
}

// A FIFO (no writer: opening it for reading would wait for good), a
// character device and a socket in place of a data file.
class SpecialFiles : public WriteTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo((h.dir.path() / "FIFO.PRS").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", h.dir.path() / "DEVICE.PRS");
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket_, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (h.dir.path() / "SOCKET.PRS").string();
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  void TearDown() override { ::close(socket_); }

  int socket_ = -1;
};

TEST_F(SpecialFiles, AreRefusedAtOnceAsAccessErrors) {
  for (const char* name : {"FIFO.PRS", "DEVICE.PRS", "SOCKET.PRS"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(h.pc.readFile(name, 100));
    EXPECT_EQ(takeErrors(), std::vector<int>{75});
    EXPECT_FALSE(h.pc.open(1, name));
    EXPECT_EQ(takeErrors(), std::vector<int>{75});
    EXPECT_FALSE(h.pc.fileExists(name));
  }
}

}  // namespace
}  // namespace platform::file_tests
