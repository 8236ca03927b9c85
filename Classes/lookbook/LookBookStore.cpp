/*
 * Keeps looks as files in one folder, three to a look: a description, a picture and a thumbnail
 * that share a number. The description decides whether a look exists: keep writes it last, remove
 * deletes it first, and load passes over numbers without one. What an interrupted keep or remove
 * leaves behind is cleared by a later keep or removeAll. No list is held between calls; load and
 * keep read the folder each time.
 */
#include "LookBookStore.h"

#include <cstdio>
#include <filesystem>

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
// No digit follows the prefix, so parse does not take a probe left behind for a look.
constexpr const char* kProbe = "look-probe";
constexpr int kMostIds = 99999999;

constexpr unsigned kDescriptionBit = 1, kPictureBit = 2, kThumbnailBit = 4, kOtherBit = 8;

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
  // Another digit is taken only while the id is at most 9999999, so it can reach 99999999 but not
  // overflow; a ninth digit stays in the suffix.
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && f.id <= kMostIds / 10; ++i) {
    f.id = f.id * 10 + (name[i] - '0');
  }
  if (i == start) return {};
  f.suffix = name.substr(i);
  return f;
}

unsigned bitOf(const std::string& suffix) {
  if (suffix == kDescription) return kDescriptionBit;
  if (suffix == kPicture) return kPictureBit;
  if (suffix == kThumbnail) return kThumbnailBit;
  return kOtherBit;
}

std::string nameOf(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

LookBookStore::LookBookStore(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

LookBookStore LookBookStore::InWritableFolder() {
  return LookBookStore(Services::files().writablePath() + kFolderName);
}

// Six digits is a minimum width: 12 gives 000012, while 1234567 keeps its seven digits.
std::string LookBookStore::pathOf(int id, const char* suffix) const {
  char name[48];
  std::snprintf(name, sizeof name, "%s%06d%s", kPrefix, id, suffix);
  return folder_ + name;
}

std::string LookBookStore::descriptionPath(int id) const { return pathOf(id, kDescription); }
std::string LookBookStore::picturePath(int id) const { return pathOf(id, kPicture); }
std::string LookBookStore::thumbnailPath(int id) const { return pathOf(id, kThumbnail); }

// A folder that does not exist yet is an empty book; nullopt stands for any other error in opening
// it. The map also holds numbers of which only leftovers remain, so a number is a look only with
// kDescriptionBit set.
std::optional<std::map<int, LookBookStore::Files>> LookBookStore::list() const {
  std::map<int, Files> files;
  std::error_code ec;
  fs::directory_iterator entries(folder_, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return files;
    return std::nullopt;
  }
  // The listing's own file types: a book of any size is listed without opening its files.
  for (const fs::directory_entry& entry : entries) {
    const FileName f = parse(entry.path().filename().string());
    if (f.id <= 0) continue;
    const unsigned bit = bitOf(f.suffix);
    Files& look = files[f.id];
    look.present |= bit;
    std::error_code typeError;
    if (entry.is_regular_file(typeError)) look.regular |= bit;
  }
  return files;
}

LookBookStore::Listing LookBookStore::load() const {
  Listing listing;
  const auto files = list();
  if (!files) {
    listing.skipped.push_back("look book: " + folder_ + " cannot be listed; the book shows nothing");
    return listing;
  }
  for (auto it = files->rbegin(); it != files->rend(); ++it) {
    const int id = it->first;
    const Files& f = it->second;
    if (!(f.present & kDescriptionBit)) continue;
    const std::string description = descriptionPath(id);
    Kept kept{id, Look{}, picturePath(id), thumbnailPath(id)};
    std::string problem;
    // Each step runs only if the one before gave a value, so a failure falls through to the
    // skipped list with its own reason.
    const auto text = FileUtils::readRegularFile(description, problem, kMostDescriptionBytes);
    const auto root = text ? Plist::parse(*text, &problem) : std::nullopt;
    const auto look = root ? Look::FromValue(*root) : std::nullopt;
    if (root && !look) problem = "a choice is missing or out of range";
    for (const auto& [bit, path] : {std::pair{kThumbnailBit, kept.thumbnail}, std::pair{kPictureBit, kept.picture}}) {
      if (!look || !problem.empty()) break;
      if (!(f.present & bit))
        problem = nameOf(path) + " is missing";
      else if (!(f.regular & bit))
        problem = nameOf(path) + " is not a regular file";
    }
    if (look && problem.empty()) {
      kept.look = *look;
      listing.looks.push_back(std::move(kept));
      continue;
    }
    listing.skipped.push_back("look book: " + nameOf(description) +
                              " is skipped: " + (problem.empty() ? "it cannot be read" : problem));
  }
  return listing;
}

bool LookBookStore::wholePng(const std::string& path, std::string& problem) {
  // In a PNG, 24 bytes reach through the signature and the header chunk's width and height. The
  // closing IEND chunk is 12 bytes, with its type after a four-byte length. What lies between is
  // not read.
  const auto ends = FileUtils::readRegularFileEnds(path, 24, 12, problem);
  if (!ends) {
    problem = nameOf(path) + (problem.empty() ? " is missing" : " cannot be read: " + problem);
    return false;
  }
  if (!Image::pngSize(reinterpret_cast<const uint8_t*>(ends->head.data()), ends->head.size())) {
    problem = nameOf(path) + " is not a PNG";
    return false;
  }
  if (ends->tail.size() < 12 || ends->tail.compare(4, 4, "IEND") != 0) {
    problem = nameOf(path) + " is cut off";
    return false;
  }
  return true;
}

void LookBookStore::removeFilesOf(int id) const {
  std::error_code ec;
  for (const char* suffix : {kDescription, kPicture, kThumbnail}) {
    fs::remove(pathOf(id, suffix), ec);
    fs::remove(pathOf(id, suffix) + ".tmp", ec);
  }
}

void LookBookStore::removeUnfinished(const std::map<int, Files>& files) const {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    const FileName n = parse(name);
    if (n.id <= 0) continue;
    const auto it = files.find(n.id);
    const bool finished = it != files.end() && (it->second.present & kDescriptionBit);
    if (!finished || name.ends_with(".tmp")) fs::remove(entry.path(), ec);
  }
}

LookBookStore::Keeping LookBookStore::keep(const Look& look, const std::string& picturePng,
                                           const std::string& thumbnailPng) const {
  std::error_code ec;
  // An error is not looked at here: without the folder, the first write below fails and gives the
  // reason.
  fs::create_directories(folder_, ec);
  const auto files = list();
  if (!files) return {std::nullopt, "look book: " + folder_ + " cannot be listed; the look is not kept"};
  removeUnfinished(*files);
  // After every number the folder holds (a removed look's number may come again, never a kept one's).
  const int id = files->empty() ? 1 : files->rbegin()->first + 1;
  // With 99999999 in the folder the next number would be 100000000, nine digits that parse could
  // not read back.
  if (id > kMostIds) return {std::nullopt, "look book: no number is left for a new look"};
  // The description goes last: until it is there, the look is not in the book.
  std::string problem;
  if (!FileUtils::writeAtomicallyQuietly(picturePath(id), picturePng, problem) ||
      !FileUtils::writeAtomicallyQuietly(thumbnailPath(id), thumbnailPng, problem) ||
      !FileUtils::writeAtomicallyQuietly(descriptionPath(id), Plist::serialize(look.toValue()), problem)) {
    removeFilesOf(id);
    return {std::nullopt,
            "look book: look " + std::to_string(id) + " could not be kept in " + folder_ + ": " + problem};
  }
  return {id, {}};
}

// fs::remove returns false both when there was no file and when it failed; only ec tells them
// apart. Failures to delete the two pictures are ignored, as files without a description are
// cleared later.
LookBookStore::Removal LookBookStore::remove(int id, std::string& problem) const {
  std::error_code ec;
  // Without its description the look is out of the book, even if a kill stops the rest.
  if (!fs::remove(descriptionPath(id), ec)) {
    if (!ec) return Removal::kGone;
    problem = ec.message();
    return Removal::kRefused;
  }
  fs::remove(picturePath(id), ec);
  fs::remove(thumbnailPath(id), ec);
  return Removal::kRemoved;
}

// One refused look does not stop the others. Looks that load skips as unreadable are removed as
// well, since only the presence of a description counts.
void LookBookStore::removeAll() const {
  const auto files = list();
  if (!files) return;
  std::string ignored;
  for (const auto& [id, f] : *files) {
    if (f.present & kDescriptionBit) remove(id, ignored);
  }
  // A new listing is needed: the first one still marks the removed looks as having a description,
  // so their leftover pictures would pass as finished.
  if (const auto left = list()) removeUnfinished(*left);
}

// This touches the disk: it may create the folder and puts a probe file there for a moment. The
// free space is checked as well, because a few bytes can still fit where a whole look does not. If
// the space cannot be found out, the successful write is enough.
bool LookBookStore::canKeep(std::string& problem) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const std::string probe = folder_ + kProbe;
  if (!FileUtils::writeAtomicallyQuietly(probe, "probe", problem)) return false;
  fs::remove(probe, ec);
  const fs::space_info room = fs::space(folder_, ec);
  if (!ec && room.available < kRoomForALook) {
    problem = folder_ + " has " + std::to_string(room.available / 1024) + " KB free";
    return false;
  }
  return true;
}
