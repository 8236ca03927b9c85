#include "LookBookStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/EventLog.h"
#include "engine/render/Image.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "look-";
constexpr const char* kDescription = ".plist";
constexpr const char* kPicture = ".png";
constexpr const char* kThumbnail = "-thumb.png";
constexpr int kMostIds = 99999999;

struct FileName {
  int id = 0;  // 0: not a file of the book
  std::string suffix;
};

// "look-000012.png" and its kin: the look's number and what follows it.
FileName parse(const std::string& name) {
  const size_t start = std::char_traits<char>::length(kPrefix);
  if (name.rfind(kPrefix, 0) != 0) return {};
  FileName f;
  size_t i = start;
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && f.id <= kMostIds / 10; ++i) {
    f.id = f.id * 10 + (name[i] - '0');
  }
  if (i == start) return {};
  f.suffix = name.substr(i);
  return f;
}

// A PNG written whole: a sound header first and the end chunk last.
bool wholePng(const std::string& path, std::string& problem) {
  const std::string name = fs::path(path).filename().string();
  if (!Image::pngFileSize(path)) {
    problem = name + (fs::exists(path) ? " is not a PNG" : " is missing");
    return false;
  }
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in.tellg();
  char tail[12] = {};
  if (size < 12 || !in.seekg(size - 12) || !in.read(tail, sizeof tail) || std::string(tail + 4, 4) != "IEND") {
    problem = name + " is cut off";
    return false;
  }
  return true;
}

}  // namespace

LookBookStore::LookBookStore(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

LookBookStore LookBookStore::InWritableFolder() {
  return LookBookStore(Services::files().writablePath() + kFolderName);
}

std::string LookBookStore::pathOf(int id, const char* suffix) const {
  char name[48];
  std::snprintf(name, sizeof name, "%s%06d%s", kPrefix, id, suffix);
  return folder_ + name;
}

std::string LookBookStore::descriptionPath(int id) const { return pathOf(id, kDescription); }
std::string LookBookStore::picturePath(int id) const { return pathOf(id, kPicture); }
std::string LookBookStore::thumbnailPath(int id) const { return pathOf(id, kThumbnail); }

std::vector<int> LookBookStore::idsOnDisk(bool finishedOnly) const {
  std::set<int> ids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const FileName f = parse(entry.path().filename().string());
    if (f.id > 0 && (!finishedOnly || f.suffix == kDescription)) ids.insert(f.id);
  }
  return {ids.rbegin(), ids.rend()};
}

std::vector<LookBookStore::Kept> LookBookStore::load() const {
  std::vector<Kept> book;
  for (int id : idsOnDisk(true)) {
    std::string problem;
    const std::string description = descriptionPath(id);
    const auto text = FileUtils::readRegularFile(description, problem);
    const auto root = text ? Plist::parse(*text, &problem) : std::nullopt;
    const auto look = root ? Look::FromValue(*root) : std::nullopt;
    if (root && !look) problem = "a choice is missing or out of range";
    Kept kept{id, look.value_or(Look{}), picturePath(id), thumbnailPath(id)};
    if (look && wholePng(kept.thumbnail, problem) && wholePng(kept.picture, problem)) {
      book.push_back(std::move(kept));
      continue;
    }
    logf("look book: %s is skipped: %s", fs::path(description).filename().c_str(),
         problem.empty() ? "it cannot be read" : problem.c_str());
  }
  return book;
}

void LookBookStore::removeUnfinished() const {
  const std::vector<int> finished = idsOnDisk(true);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    const FileName f = parse(name);
    const bool temporary = name.size() > 4 && name.ends_with(".tmp");
    const bool orphan = f.id > 0 && std::find(finished.begin(), finished.end(), f.id) == finished.end();
    if (f.id > 0 && (temporary || orphan)) fs::remove(entry.path(), ec);
  }
}

std::optional<int> LookBookStore::keep(const Look& look, const std::string& picturePng,
                                       const std::string& thumbnailPng) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  removeUnfinished();
  const std::vector<int> ids = idsOnDisk(false);
  const int id = ids.empty() ? 1 : ids.front() + 1;
  if (id > kMostIds) {
    log("look book: no number is left for a new look");
    return std::nullopt;
  }
  // The description goes last: until it is there, the look is not in the book.
  if (!FileUtils::writeAtomically(picturePath(id), picturePng) ||
      !FileUtils::writeAtomically(thumbnailPath(id), thumbnailPng) ||
      !FileUtils::writeAtomically(descriptionPath(id), Plist::serialize(look.toValue()))) {
    logf("look book: look %d could not be kept in %s", id, folder_.c_str());
    return std::nullopt;
  }
  return id;
}

bool LookBookStore::remove(int id) const {
  std::error_code ec;
  // Without its description the look is out of the book, even if a kill stops the rest.
  if (!fs::remove(descriptionPath(id), ec)) return false;
  fs::remove(picturePath(id), ec);
  fs::remove(thumbnailPath(id), ec);
  return true;
}

void LookBookStore::removeAll() const {
  for (int id : idsOnDisk(true)) remove(id);
  removeUnfinished();
}
