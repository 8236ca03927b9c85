#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds assets by file name along the search paths, and owns the writable directory.
class FileUtils {
 public:
  void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }
  // The first existing file of that name on the search paths; empty if there is none.
  std::string fullPathFor(const std::string& name) const;
  bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
  // The whole file, or nothing if it cannot be found or read.
  std::optional<std::string> read(const std::string& name) const;

  // Ends with a slash; created on first use.
  std::string writablePath() const;
  void setWritablePath(std::string path);

  // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
  // so that a crash leaves either the old or the new file. `beforeRename` lets tests
  // stop a writer at the worst moment.
  static bool writeAtomically(const std::string& path, const std::string& bytes,
                              const std::function<void()>& beforeRename = {});
  // The same, logging nothing (so that it may run beside the game): what went wrong is put
  // in `problem`.
  static bool writeAtomicallyQuietly(const std::string& path, const std::string& bytes, std::string& problem,
                                     const std::function<void()>& beforeRename = {});
  static std::optional<std::string> readFile(const std::string& path);
  // A regular file's bytes. Never blocks (a FIFO or device is refused, not opened for good);
  // nothing with an empty `problem` when the file does not exist, nothing with the reason in
  // `problem` when it exists but cannot be read or holds more than `mostBytes` (which is then
  // not read at all).
  static std::optional<std::string> readRegularFile(const std::string& path, std::string& problem,
                                                    size_t mostBytes = SIZE_MAX);
  // The path names a regular file (a link is followed); false for a FIFO, a device, a folder.
  static bool isRegularFile(const std::string& path);
  // The first `head` and the last `tail` bytes of a regular file (fewer where it is shorter)
  // and its size, read without blocking as readRegularFile reads; nothing, with the reason
  // in `problem` (empty when it does not exist), otherwise.
  struct Ends {
    std::string head, tail;
    uintmax_t size = 0;
  };
  static std::optional<Ends> readRegularFileEnds(const std::string& path, size_t head, size_t tail,
                                                 std::string& problem);

 private:
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
