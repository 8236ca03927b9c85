#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity/Look.h"

// The kept looks, one look to three files in a folder of their own: its picture, its
// thumbnail and its description, each written atomically, the description last. A look is in
// the book once its description is there, so a kill at any moment leaves every earlier look
// whole and at most the one being kept missing. Nothing here logs: keeping runs beside the
// game, and the callers say what went wrong.
class LookBookStore {
 public:
  static constexpr const char* kFolderName = "LookBook";
  // The book shows that it is full from this many looks on; a newer look is still kept.
  static constexpr int kFullAt = 60;
  // No description the game writes comes near this; a larger file is damaged.
  static constexpr size_t kMostDescriptionBytes = 64 * 1024;
  // Below this much free room a look may not fit (a picture of a tall phone, its thumbnail).
  static constexpr uintmax_t kRoomForALook = 8u << 20;

  struct Kept {
    int id = 0;  // grows with every look kept: the newest has the highest
    Look look;
    std::string picture;  // paths of its PNG files
    std::string thumbnail;
  };
  // The book as read, and the looks left out of it, each with the one line that says why.
  struct Listing {
    std::vector<Kept> looks;  // newest first
    std::vector<std::string> skipped;
  };
  struct Keeping {
    std::optional<int> id;  // the look's number, or nothing when it could not be written
    std::string problem;
  };
  enum class Removal { kRemoved, kGone, kRefused };

  explicit LookBookStore(std::string folder);
  // The book in the writable folder.
  static LookBookStore InWritableFolder();

  // Every readable look, newest first. Only descriptions are read: a look whose description
  // is damaged, or whose picture or thumbnail is missing or no regular file, is left out.
  Listing load() const;
  // Keeps a look with its encoded pictures. A look that cannot be written whole leaves
  // nothing of itself behind, and never touches another.
  Keeping keep(const Look& look, const std::string& picturePng, const std::string& thumbnailPng) const;
  // Takes a look out of the book (its description goes first).
  Removal remove(int id, std::string& problem) const;
  void removeAll() const;
  // Whether a look could be kept now: the folder takes a file and has room for one.
  bool canKeep(std::string& problem) const;

  // A PNG written whole: a sound header first and the end chunk last (two small reads).
  static bool wholePng(const std::string& path, std::string& problem);

  const std::string& folder() const { return folder_; }
  std::string descriptionPath(int id) const;
  std::string picturePath(int id) const;
  std::string thumbnailPath(int id) const;

 private:
  // What the folder's listing says of one look's files.
  struct Files {
    unsigned present = 0, regular = 0;  // bits: description, picture, thumbnail, others
  };
  // Every look number in the folder and its files, in one pass; nothing when it cannot be read.
  std::optional<std::map<int, Files>> list() const;
  std::string pathOf(int id, const char* suffix) const;
  // Pieces a kill left behind: pictures without a description, temporary files.
  void removeUnfinished(const std::map<int, Files>& files) const;
  void removeFilesOf(int id) const;

  std::string folder_;
};
