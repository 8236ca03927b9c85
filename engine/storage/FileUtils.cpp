/*
 * Looks files up along an ordered list of folders, reads them whole or only at both ends, and
 * replaces them so that a half-written file does not stand under the final name. Lookups depend on
 * the list of search paths, while the static readers and writers take a path as given and share no
 * state. The guarded readers open first and then inspect the open descriptor, and an empty problem
 * text tells a missing file from an unreadable one. A write passes through a temporary file, a
 * flush, a rename and a flush of the folder, in that order.
 */
#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/EventLog.h"

namespace engine {

namespace fs = std::filesystem;

void FileUtils::addSearchPath(const std::string& path, bool front) {
  if (front) {
    // Lookup stops at the first match, so a folder put in front overrides files of the same name
    // in the later ones.
    searchPaths_.insert(searchPaths_.begin(), path);
  } else {
    searchPaths_.push_back(path);
  }
}

std::string FileUtils::fullPathFor(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  // An absolute path bypasses the search paths: it is returned unchanged if it names a regular
  // file, and otherwise nothing is found.
  if (fs::path(name).is_absolute()) return fs::is_regular_file(name, ec) ? name : std::string();
  for (const std::string& dir : searchPaths_) {
    const fs::path candidate = fs::path(dir) / name;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

std::optional<std::string> FileUtils::read(const std::string& name) const {
  const std::string path = fullPathFor(name);
  if (path.empty()) return std::nullopt;
  return readFile(path);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::optional<std::string> FileUtils::readRegularFile(const std::string& path, std::string& problem, size_t mostBytes) {
  problem.clear();
  // O_NONBLOCK makes opening a FIFO that has no writer return at once instead of waiting; the type
  // check below then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) problem = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::string bytes;
  // The descriptor is checked rather than the path, so the file examined is the one read even if
  // the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "not a regular file";
  } else if (static_cast<uintmax_t>(info.st_size) > mostBytes) {
    problem = "larger than " + std::to_string(mostBytes) + " bytes";
  } else {
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
      if (n < 0) {
        problem = std::strerror(errno);
        break;
      }
      bytes.append(buf, static_cast<size_t>(n));
      // A file that grows while it is read is held to the same limit.
      if (bytes.size() > mostBytes) {
        problem = "larger than " + std::to_string(mostBytes) + " bytes";
        break;
      }
    }
  }
  ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return bytes;
}

std::optional<FileUtils::Ends> FileUtils::readRegularFileEnds(const std::string& path, size_t head, size_t tail,
                                                              std::string& problem) {
  problem.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) problem = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  Ends ends;
  // One pread may return fewer bytes than asked for, so this repeats from where the last one
  // stopped. The string is sized for the full request first and cut to what arrived, which is less
  // if the file shrank after its size was taken.
  auto readAt = [&](std::string& into, off_t at, size_t n) {
    into.resize(n);
    size_t got = 0;
    while (got < n) {
      const ssize_t r = ::pread(fd, into.data() + got, n - got, at + static_cast<off_t>(got));
      if (r < 0) {
        problem = std::strerror(errno);
        break;
      }
      if (r == 0) break;
      got += static_cast<size_t>(r);
    }
    into.resize(got);
  };
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "not a regular file";
  } else {
    ends.size = static_cast<uintmax_t>(info.st_size);
    readAt(ends.head, 0, static_cast<size_t>(std::min<uintmax_t>(head, ends.size)));
    // A tail longer than the file is cut to the file. With size 100 and tail 30 the read starts at
    // 70; with size 20 and 16 bytes asked for at each end, the tail starts at 4 and overlaps the
    // head.
    const size_t last = static_cast<size_t>(std::min<uintmax_t>(tail, ends.size));
    if (problem.empty()) readAt(ends.tail, static_cast<off_t>(ends.size - last), last);
  }
  ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return ends;
}

bool FileUtils::isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FileUtils::writablePath() const {
  std::string path = writablePath_.empty() ? std::string("./writable") : writablePath_;
  std::error_code ec;
  // A failure here is not reported; it shows when a file in the folder is opened.
  fs::create_directories(path, ec);
  if (path.back() != '/') path += '/';
  return path;
}

void FileUtils::setWritablePath(std::string path) { writablePath_ = std::move(path); }

bool FileUtils::writeAtomically(const std::string& path, const std::string& bytes,
                                const std::function<void()>& beforeRename) {
  std::string problem;
  if (writeAtomicallyQuietly(path, bytes, problem, beforeRename)) return true;
  logf("%s", problem.c_str());
  return false;
}

bool FileUtils::writeAtomicallyQuietly(const std::string& path, const std::string& bytes, std::string& problem,
                                       const std::function<void()>& beforeRename) {
  // The temporary file sits in the same folder because a rename is atomic only within one file
  // system.
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = "cannot write " + temp + " (" + std::strerror(errno) + ")";
    return false;
  }
  size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      // A write that takes no bytes is treated as a full disk; going on would loop forever.
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (done == bytes.size() && ::fsync(fd) != 0) error = errno;
  ::close(fd);
  if (done != bytes.size() || error) {
    problem = "cannot write " + temp + " (" + std::strerror(error ? error : EIO) + ")";
    ::unlink(temp.c_str());
    return false;
  }
  // At this point the temporary file is complete and flushed while the old file is still in place.
  if (beforeRename) beforeRename();
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    problem = "cannot replace " + path + " (" + std::strerror(errno) + ")";
    ::unlink(temp.c_str());
    return false;
  }
  // Makes the rename itself durable.
  const std::string dir = fs::path(path).parent_path().string();
  // A bare file name has no parent path, so the current folder is flushed. The new file is already
  // in place, so failing to open the folder does not fail the write.
  const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace engine
