// Writing a file whole or not at all, and the reasons given when it cannot be written.
#include "platform/core/file_writing.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

namespace platform {
namespace {

// Writes 100 bytes over `path` while the system lets this process write files of 10 bytes at
// most, so that the 11th byte fails; the error WriteFileReplacing gives, -1 where the limit could
// not be set.
int WriteTooLarge(const std::filesystem::path& path) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return -1;
  const rlimit small{10, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
    std::signal(SIGXFSZ, previous);
    return -1;
  }
  const int error = platform::WriteFileReplacing(path, std::string(100, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  return error;
}

namespace fs = std::filesystem;

struct Reason {
  const char* name;
  int error;
  const char* text;
  friend void PrintTo(const Reason& c, std::ostream* out) { *out << c.name; }
};

class WriteFailureReasonSays : public ::testing::TestWithParam<Reason> {};

TEST_P(WriteFailureReasonSays, ItsWording) {
  EXPECT_EQ(WriteFailureReason(GetParam().error), GetParam().text);
}

// One wording a cause, whichever of its errno values the system gives.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteFailureReasonSays,
    ::testing::Values(Reason{"NameTooLong", ENAMETOOLONG, "имя файла слишком длинное"},
                      Reason{"DiskFull", ENOSPC, "на диске нет места"},
                      Reason{"QuotaUsedUp", EDQUOT, "исчерпана дисковая квота"},
                      Reason{"FileTooLarge", EFBIG, "файл слишком велик для этого диска"},
                      Reason{"AccessDenied", EACCES, "нет прав на запись"},
                      Reason{"NotPermitted", EPERM, "нет прав на запись"},
                      Reason{"NoSuchFolder", ENOENT, "такой папки нет"},
                      Reason{"FileOnThePath", ENOTDIR, "такой папки нет"},
                      Reason{"ReadOnlyDisk", EROFS, "диск доступен только для чтения"},
                      Reason{"NameOfAFolder", EISDIR, "это папка"},
                      Reason{"PipeWithoutReader", ENXIO,
                             "это канал или устройство, которое сейчас ничего не принимает"},
                      Reason{"LinksInACircle", ELOOP,
                             "ссылки в пути указывают друг на друга по кругу"},
                      Reason{"DiskFailing", EIO,
                             "ошибка ввода-вывода: диск или носитель неисправен или отключён"},
                      Reason{"TooManyOpenFiles", EMFILE, "открыто слишком много файлов"},
                      Reason{"NoWordingOfItsOwn", ENOLINK, "ошибка записи (код ошибки системы 67)"},
                      Reason{"NoErrorGiven", 0, "ошибка записи"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the locale: no reason borrows the system's text, which is English under "C".
TEST(WriteFailureReason, EveryCauseIsWordedInRussian) {
  for (int error = 0; error < 134; ++error) {
    const std::string reason = WriteFailureReason(error);
    EXPECT_TRUE(reason.starts_with("\xD0") || reason.starts_with("\xD1"))
        << error << ": " << reason;
    for (const char c : reason) {
      EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << error << ": " << reason;
    }
  }
}

// A folder of its own for each test, holding a file "граф.png" ("old"), a file "файл", a folder
// "папка", a pipe "труба" and two links "петля.png" and "круг.png" pointing at each other.
class WriteFileReplacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "file_writing_XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(name.data()));
    folder_ = name;
    write(folder_ / "граф.png", "old");
    write(folder_ / "файл", "");
    fs::create_directory(folder_ / "папка");
    ASSERT_EQ(::mkfifo((folder_ / "труба").c_str(), 0600), 0);
    fs::create_symlink("круг.png", folder_ / "петля.png");
    fs::create_symlink("петля.png", folder_ / "круг.png");
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      found.insert(entry.path().filename().string());
    }
    return found;
  }
  std::set<std::string> namesBefore() const {
    return {"граф.png", "файл", "папка", "труба", "петля.png", "круг.png"};
  }

  fs::path folder_;
};

TEST_F(WriteFileReplacingTest, ANewFileHasTheUsualPermissions) {
  const mode_t umask = ::umask(022);
  const fs::path path = folder_ / "граф.pdf";
  EXPECT_EQ(WriteFileReplacing(path, "%PDF-new"), 0);
  ::umask(umask);
  EXPECT_EQ(read(path), "%PDF-new");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
  auto expected = namesBefore();
  expected.insert("граф.pdf");
  EXPECT_EQ(names(), expected);  // nothing left beside it
}

TEST_F(WriteFileReplacingTest, AReplacedFileKeepsItsPermissions) {
  const fs::path path = folder_ / "граф.png";
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileReplacing(path, "new"), 0);
  EXPECT_EQ(read(path), "new");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(names(), namesBefore());
}

TEST_F(WriteFileReplacingTest, ALinkStaysALinkToTheNewFile) {
  const fs::path link = folder_ / "ссылка.png";
  fs::create_symlink("граф.png", link);
  EXPECT_EQ(WriteFileReplacing(link, "new"), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read(folder_ / "граф.png"), "new");
}

TEST_F(WriteFileReplacingTest, ADanglingLinkIsWrittenThroughToTheFileItNames) {
  const fs::path link = folder_ / "ссылка.png";
  fs::create_symlink("новый.png", link);
  EXPECT_EQ(WriteFileReplacing(link, "new"), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "новый.png");
  EXPECT_EQ(read(folder_ / "новый.png"), "new");
  // A link into a folder that is not there: nothing to write through to, and the link stays.
  const fs::path nowhere = folder_ / "никуда.png";
  fs::create_symlink("нет/граф.png", nowhere);
  EXPECT_EQ(WriteFileReplacing(nowhere, "new"), ENOENT);
  EXPECT_TRUE(fs::is_symlink(nowhere));
  EXPECT_FALSE(fs::exists(folder_ / "нет"));
}

// A folder the user may not write to, around files the user may (a teacher's shared folder).
class ReadOnlyFolderTest : public WriteFileReplacingTest {
 protected:
  void SetUp() override {
    if (::geteuid() == 0)
      GTEST_SKIP() << "skipped: the superuser writes into any folder; run as another user";
    WriteFileReplacingTest::SetUp();
    ASSERT_EQ(::chmod(folder_.c_str(), 0555), 0);
  }
  void TearDown() override {
    if (folder_.empty()) return;
    ::chmod(folder_.c_str(), 0755);
    WriteFileReplacingTest::TearDown();
  }
};

TEST_F(ReadOnlyFolderTest, AWritableFileIsWrittenOverInPlace) {
  const fs::path path = folder_ / "граф.png";
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileReplacing(path, "a longer new content"), 0);
  EXPECT_EQ(read(path), "a longer new content");
  EXPECT_EQ(WriteFileReplacing(path, "new"), 0);  // a shorter one leaves nothing of the longer
  EXPECT_EQ(read(path), "new");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(names(), namesBefore());
  // A new file has nothing to be written over.
  EXPECT_EQ(WriteFileReplacing(folder_ / "новый.png", "new"), EACCES);
  EXPECT_EQ(names(), namesBefore());
}

TEST_F(ReadOnlyFolderTest, AFailedWriteInPlacePutsTheOldContentBack) {
  const int error = WriteTooLarge(folder_ / "граф.png");
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(read(folder_ / "граф.png"), "old");
  EXPECT_EQ(names(), namesBefore());
}

struct Failure {
  const char* name;
  std::string path;  // in the test's folder, unless absolute
  int error;
  friend void PrintTo(const Failure& c, std::ostream* out) { *out << c.name; }
};

class WriteFileReplacingFails : public WriteFileReplacingTest,
                                public ::testing::WithParamInterface<Failure> {};

TEST_P(WriteFileReplacingFails, WithCauseLeavingAllAsItWas) {
  const fs::path path = fs::path(GetParam().path).is_absolute() ? fs::path(GetParam().path)
                                                                : folder_ / GetParam().path;
  EXPECT_EQ(WriteFileReplacing(path, "new"), GetParam().error) << std::strerror(GetParam().error);
  EXPECT_EQ(names(), namesBefore());
  EXPECT_EQ(read(folder_ / "граф.png"), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteFileReplacingFails,
    ::testing::Values(Failure{"MissingFolder", "нет/граф.png", ENOENT},
                      Failure{"FileOnThePath", "файл/граф.png", ENOTDIR},
                      Failure{"Folder", "папка", EISDIR},
                      Failure{"NameTooLong", std::string(300, 'a') + ".png", ENAMETOOLONG},
                      // A device is written into, as it is: here one that is always full.
                      Failure{"FullDevice", "/dev/full", ENOSPC},
                      // No one reads the pipe: refused at once, not waited on.
                      Failure{"PipeWithoutReader", "труба", ENXIO},
                      // Two links pointing at each other.
                      Failure{"LinksInACircle", "петля.png", ELOOP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteFileReplacingTest, AFailedWriteLeavesTheFileThatWasThere) {
  const int error = WriteTooLarge(folder_ / "граф.png");
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(read(folder_ / "граф.png"), "old");
  EXPECT_EQ(names(), namesBefore());
}

TEST_F(WriteFileReplacingTest, AFileKeptFromChangesIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  const fs::path path = folder_ / "граф.png";
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(WriteFileReplacing(path, "new"), EACCES);
  EXPECT_EQ(read(path), "old");
}

}  // namespace
}  // namespace platform
