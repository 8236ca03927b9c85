// Look book benchmark: the book opened over 60, 1,000 and 10,000 kept looks, drawn at
// 640 x 1136 on whatever GL is there (Mesa's llvmpipe headless). Per book, the wall time from
// the scene being made until its first page's thumbnails are drawn, and the resident set it
// adds. Opening must stay under half a second and the memory flat, whatever the book holds.
//   lookbook_bench ASSET_DIR

#include <SDL_opengles2.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchWindow.h"
#include "Measure.h"
#include "common/GameGlobals.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "lookbook/LookBook.h"
#include "lookbook/LookBookStore.h"
#include "lookbook/LookKeeper.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kOpenBudgetMs = 500;
constexpr double kMemoryRiseBudgetMb = 16;  // from the smallest book to the largest

double residentMb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// A book of `count` looks of a phone's picture and thumbnail. Every look has files of its
// own name; the pictures are links to one file, the descriptions written plainly (a book
// grown look by look is the same on disk, only slower to make).
void makeBook(const LookBookStore& store, int count) {
  std::error_code ec;
  fs::remove_all(store.folder(), ec);
  fs::create_directories(store.folder());
  Image picture{640, 1136, std::vector<uint8_t>(640 * 1136 * 4)};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      uint8_t* p = picture.at(x, y);
      p[0] = static_cast<uint8_t>(x / 3), p[1] = static_cast<uint8_t>(y / 5), p[2] = 160, p[3] = 255;
    }
  }
  const std::string png = *picture.encodePng();
  const std::string thumb = *picture.shrunk(LookKeeper::kThumbnailWidth, LookKeeper::kThumbnailHeight).encodePng();
  const std::string firstPicture = store.folder() + "picture.source", firstThumb = store.folder() + "thumb.source";
  std::ofstream(firstPicture, std::ios::binary) << png;
  std::ofstream(firstThumb, std::ios::binary) << thumb;
  for (int id = 1; id <= count; ++id) {
    Look look;
    look.girl = 1 + id % 3;
    look.lips = id % 10;
    look.outfit[1] = id % 10;
    std::ofstream(store.descriptionPath(id), std::ios::binary) << Plist::serialize(look.toValue());
    fs::create_hard_link(firstPicture, store.picturePath(id));
    fs::create_hard_link(firstThumb, store.thumbnailPath(id));
  }
}

struct Opening {
  double ms = 0;
  double residentMb = 0;  // with the book open
  int looks = 0;
};

// Every thumbnail the book asked for is on the GPU.
bool thumbnailsUp() {
  int asked = 0;
  for (const auto& texture : Services::textures().all()) {
    if (!texture->name().ends_with("-thumb.png")) continue;
    ++asked;
    if (texture->glName() == 0) return false;
  }
  return asked > 0;
}

Opening open(SdlDisplay& display) {
  Director& director = Services::director();
  const double start = bench::wallMs();
  auto book = LookBook::create();
  LookBook* shown = book.get();
  director.replaceScene(Scene::wrapping(std::move(book)));
  // Until the first page's thumbnails are up and drawn.
  do {
    director.step(1.0 / 60);
    display.present(director);
    glFinish();
  } while (!thumbnailsUp() && bench::wallMs() - start < 10 * kOpenBudgetMs);
  Opening o{bench::wallMs() - start, residentMb(), shown->lookCount()};
  director.replaceScene(Scene::create());
  director.step(1.0 / 60);
  Services::textures().removeUnused();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lookbook_bench ASSET_DIR\n");
    return 2;
  }
  auto display = bench::openWindow("look book bench");
  if (!display) return 1;
  My_ScreenSize = {320, 568};
  isIphone5 = true;
  std::string pattern = (fs::temp_directory_path() / "ggp-lookbook-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  Services::files().setWritablePath(pattern);
  Services::files().setSearchPaths({argv[1]});
  Director& director = Services::director();
  director.setWindowSize(bench::kWindow);
  director.setDesignSize({320, 568});
  director.runWithScene(Scene::create());
  const LookBookStore store = LookBookStore::InWritableFolder();

  std::printf("look book: opening a book, until its first page is drawn\n");
  std::printf("%8s %10s %12s\n", "looks", "open ms", "resident MB");
  bool ok = true;
  double smallestMb = 0, largestMb = 0;
  for (const int count : {60, 1000, 10000}) {
    makeBook(store, count);
    open(*display);  // the pictures of the book's room decoded once, as after a first visit
    const Opening o = open(*display);
    std::printf("%8d %10.1f %12.1f\n", o.looks, o.ms, o.residentMb);
    if (o.looks != count || o.ms > kOpenBudgetMs) ok = false;
    (count == 60 ? smallestMb : largestMb) = o.residentMb;
  }
  if (largestMb - smallestMb > kMemoryRiseBudgetMb) ok = false;
  std::printf("budget: open under %.0f ms, the resident set rising by at most %.0f MB from 60 to 10,000 looks: %s\n",
              kOpenBudgetMs, kMemoryRiseBudgetMb, ok ? "met" : "MISSED");
  std::error_code ec;
  fs::remove_all(pattern, ec);
  return ok ? 0 : 1;
}
