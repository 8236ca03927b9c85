#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Look.h"

// The kept looks, one look to three files in a folder of their own: its picture, its
// thumbnail and its description, each written atomically, the description last. A look is in
// the book once its description is there, so a kill at any moment leaves every earlier look
// whole and at most the one being kept missing.
class LookBookStore {
 public:
  static constexpr const char* kFolderName = "LookBook";
  // The book shows that it is full from this many looks on; a newer look is still kept.
  static constexpr int kFullAt = 60;

  struct Kept {
    int id = 0;  // grows with every look kept: the newest has the highest
    Look look;
    std::string picture;  // paths of its PNG files
    std::string thumbnail;
  };

  explicit LookBookStore(std::string folder);
  // The book in the writable folder.
  static LookBookStore InWritableFolder();

  // Every readable look, newest first; a damaged or unreadable one is skipped with one log line.
  std::vector<Kept> load() const;
  // Keeps a look with its encoded pictures; its id, or nothing (logged) when it cannot be written.
  std::optional<int> keep(const Look& look, const std::string& picturePng, const std::string& thumbnailPng) const;
  // Takes a look out of the book (its description goes first); false if it was not there.
  bool remove(int id) const;
  void removeAll() const;

  const std::string& folder() const { return folder_; }
  std::string descriptionPath(int id) const;
  std::string picturePath(int id) const;
  std::string thumbnailPath(int id) const;

 private:
  std::string pathOf(int id, const char* suffix) const;
  // The numbers of the look files in the folder, highest first: of every file, or of
  // descriptions only.
  std::vector<int> idsOnDisk(bool finishedOnly) const;
  // Pieces a kill left behind: pictures without a description, temporary files.
  void removeUnfinished() const;

  std::string folder_;
};
