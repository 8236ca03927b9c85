#include "engine/runtime/Services.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/HostRequests.h"
#include "engine/runtime/Invariants.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

Services::Services()
    : files_(std::make_unique<FileUtils>()),
      store_(std::make_unique<KeyValueStore>(*files_)),
      textures_(std::make_unique<TextureCache>(*files_)),
      fonts_(std::make_unique<FontCache>(*files_)),
      audio_(std::make_unique<AudioPlayer>(*files_)) {}

Director* Services::current_ = nullptr;

// At exit the director goes first (its scenes hold pictures of the caches), unasked to end
// its scenes: nothing may be started then. The other members go in reverse.
Services::~Services() {
  auto director = std::move(director_);
  current_ = nullptr;
}

Services& Services::process() {
  static Services services;
  return services;
}

FileUtils& Services::files() { return *process().files_; }
KeyValueStore& Services::store() { return *process().store_; }
TextureCache& Services::textures() { return *process().textures_; }
FontCache& Services::fonts() { return *process().fonts_; }
AudioPlayer& Services::audio() { return *process().audio_; }

Director& Services::director() {
  if (current_) return *current_;
  auto& d = process().director_;
  d = std::make_unique<Director>();
  current_ = d.get();
  return *d;
}

bool Services::hasDirector() { return current_ != nullptr; }

void Services::endDirector() {
  if (!current_) return;
  current_->teardown();
  // Not there while it goes, as its nodes ask.
  auto director = std::move(process().director_);
  current_ = nullptr;
}

Random& Services::random() { return Random::shared(); }
Renderer* Services::renderer() { return Renderer::active(); }

void Services::reset() {
  // The scene first: its nodes hold textures and sounds the caches are about to let go of.
  endDirector();
  textures().clear();
  fonts().clear();
  audio().shutdown();
  store().reload();
  Random::shared().reseed(1);
  HostRequests::clear();
  Invariants::clear();
  EventLog::setSink(nullptr);
}

}  // namespace engine
