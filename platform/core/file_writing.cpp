// Writing a file whole or not at all, and the Russian wording of each reason a write fails.
#include "platform/core/file_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Writes all of `bytes` to `fd`; false with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Closes `fd`, keeping the errno of the failure that came before.
void CloseAfterFailure(int fd) {
  const int error = errno;
  ::close(fd);
  errno = error;
}

// A device or a pipe: there is nothing to replace, the bytes go into it. A pipe without a reader
// refuses at once (ENXIO) instead of waiting for one.
int WriteInto(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  if (::fcntl(fd, F_SETFL, 0) != 0 || !WriteAll(fd, bytes)) {
    CloseAfterFailure(fd);
    return errno;
  }
  return ::close(fd) == 0 ? 0 : errno;
}

// A new file in `folder` under a name of its own, hidden and short (a target name near the longest
// allowed must not make it too long), created with `mode` less the umask. -1 with errno set when it
// cannot be made; `name` is then unchanged.
int CreateBeside(const std::string& folder, mode_t mode, std::string& name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate =
        folder + "/.~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      name = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// The file `path` names once every symbolic link on the way to it is followed, as the system
// follows them, also when the last link dangles: that file is written and the links stay. 0, or
// the errno value of the lookup (ELOOP for links in a circle).
int LinkTarget(std::string path, std::string& target) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) return errno;
      target = path;  // nothing there yet: the file to make
      return 0;
    }
    if (!S_ISLNK(status.st_mode)) {
      target = path;
      return 0;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    link.resize(static_cast<std::size_t>(length));
    if (!link.starts_with('/')) {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) link = path.substr(0, slash + 1) + link;
    }
    path = link;
  }
  return ELOOP;
}

// Writes `bytes` over the file open as `fd` in place, keeping what it held to put back if a write
// fails: for a file whose folder takes no new file. 0 or the errno value of the failure.
int WriteOver(int fd, std::string_view bytes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return errno;
  std::string old(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t got = 0;
  while (got < old.size()) {
    const ssize_t n = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  old.resize(got);
  const auto put = [fd](std::string_view what) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, what) &&
           ::ftruncate(fd, static_cast<off_t>(what.size())) == 0 && ::fsync(fd) == 0;
  };
  if (put(bytes)) return 0;
  const int error = errno;
  put(old);  // the old content back, as far as the disk lets it
  return error;
}

}  // namespace

int WriteFileReplacing(const std::string& path, std::string_view bytes) {
  if (path.empty()) return ENOENT;
  std::string target;
  if (const int error = LinkTarget(path, target)) return error;
  struct stat status {};
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) return errno;
  if (exists) {
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return WriteInto(target, bytes);
    // The folder may let the file be replaced, but the user has kept this one from changes.
    if (::access(target.c_str(), W_OK) != 0) return errno;
  }

  const std::size_t slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string beside;
  const int fd = CreateBeside(folder, exists ? (status.st_mode & 07777) : 0666, beside);
  if (fd < 0 && exists && (errno == EACCES || errno == EPERM)) {
    // A folder that takes no new file (a teacher's shared folder) around a file the user may
    // write: written over in place.
    const int over = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (over < 0) return errno;
    const int error = WriteOver(over, bytes);
    if (::close(over) != 0 && error == 0) return errno;
    return error;
  }
  if (fd < 0) return errno;
  // Created with the existing file's permissions less the umask: give them back whole.
  bool written = !exists || ::fchmod(fd, status.st_mode & 07777) == 0;
  written = written && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) CloseAfterFailure(fd);
  if (!written || ::close(fd) != 0 || ::rename(beside.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(beside.c_str());
    return error;
  }
  return 0;
}

std::string WriteFailureReason(int error) {
  switch (error) {
    case ENAMETOOLONG:
      return "имя файла слишком длинное";
    case ENOSPC:
      return "на диске нет места";
    case EDQUOT:
      return "исчерпана дисковая квота";
    case EFBIG:
      return "файл слишком велик для этого диска";
    case EACCES:
    case EPERM:
      return "нет прав на запись";
    case ENOENT:
    case ENOTDIR:
      return "такой папки нет";
    case EROFS:
      return "диск доступен только для чтения";
    case EISDIR:
      return "это папка";
    case ENXIO:
    case ENODEV:
      return "это канал или устройство, которое сейчас ничего не принимает";
    case ELOOP:
      return "ссылки в пути указывают друг на друга по кругу";
    case EAGAIN:
    case EBUSY:
    case ETXTBSY:
      return "файл занят другой программой";
    case EPIPE:
      return "программа, читавшая канал, закрыла его";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case ENOMEM:
      return "не хватает памяти";
    case EIO:
      return "ошибка ввода-вывода: диск или носитель неисправен или отключён";
    case EINVAL:
      return "файловая система не принимает такое имя";
    case 0:
      return "ошибка записи";
    default:
      // The system's own wording follows the locale; the number means the same everywhere.
      return "ошибка записи (код ошибки системы " + std::to_string(error) + ")";
  }
}

}  // namespace platform
