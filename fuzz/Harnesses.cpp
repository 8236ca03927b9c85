#include "Harnesses.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/EventLog.h"
#include "engine/base/Inflate.h"
#include "engine/platform/headless/Script.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Plist.h"

namespace fuzz {

namespace {

std::string_view text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Millions of inputs each log a line or two: keep them off the terminal.
void quiet() {
  static const bool once = [] {
    engine::EventLog::setSink([](const engine::Event&) {});
    return true;
  }();
  (void)once;
}

// A writable folder of this process's own for the store's file; in memory where the system
// has such a folder, so that the store's flushes to disk do not set the pace.
const std::string& scratch() {
  static const std::string dir = [] {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const auto path = base / ("ggp-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  return dir;
}

}  // namespace

int Plist(const uint8_t* data, size_t size) {
  quiet();
  if (auto value = engine::Plist::parse(text(data, size))) (void)engine::Plist::serialize(*value);
  return 0;
}

int Particle(const uint8_t* data, size_t size) {
  quiet();
  if (auto description = engine::Plist::parse(text(data, size))) {
    if (auto system = engine::ParticleSystem::createWithDescription(*description, "fuzz.plist")) {
      for (int i = 0; i < 30; ++i) system->update(1.0f / 60);
    }
  }
  // Every made-up texture name would otherwise stay cached for the rest of the run.
  engine::Services::textures().clear();
  return 0;
}

int Store(const uint8_t* data, size_t size) {
  quiet();
  auto& files = engine::Services::files();
  files.setWritablePath(scratch());
  auto& store = engine::Services::store();
  {
    std::ofstream out(store.path(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  store.reload();
  (void)store.getInt("MyMultiLanguageID", 0);
  (void)store.getBool("IsLocalAppLanguage", false);
  (void)store.getFloat("Scale_Ratio", 1);
  (void)store.getString("any", "");
  return 0;
}

int Script(const uint8_t* data, size_t size) {
  quiet();
  std::string error;
  (void)engine::Script::parse(std::string(text(data, size)), error, {"ScaleMyView"});
  return 0;
}

int Picture(const uint8_t* data, size_t size) {
  quiet();
  (void)engine::Image::decode(std::vector<uint8_t>(data, data + size));
  return 0;
}

// Ours must come out where zlib does, refusals included. zlib unpacks in one call into room
// for deflate's largest expansion, so that how far back a copy may reach never depends on
// how its output was cut up.
int Inflate(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> packed(data, data + size);
  const auto ours = engine::inflateBytes(packed);
  z_stream z{};
  if (inflateInit2(&z, 15 + 32) != Z_OK) std::abort();
  std::vector<uint8_t> theirs(size * 1032 + 64);
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(size);
  z.next_out = theirs.data();
  z.avail_out = static_cast<uInt>(theirs.size());
  const bool whole = inflate(&z, Z_FINISH) == Z_STREAM_END;
  theirs.resize(z.total_out);
  inflateEnd(&z);
  if (whole != ours.has_value() || (whole && *ours != theirs)) std::abort();
  return 0;
}

}  // namespace fuzz
