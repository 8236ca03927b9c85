/*
 * Forwards each request to the accessor of the service itself and keeps no state of its own.
 * reset() takes down what uses the services before the services' own contents, so its order
 * matters.
 */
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

Director& Services::director() { return Director::instance(); }
AudioPlayer& Services::audio() { return AudioPlayer::instance(); }
TextureCache& Services::textures() { return TextureCache::instance(); }
FontCache& Services::fonts() { return FontCache::instance(); }
FileUtils& Services::files() { return FileUtils::instance(); }
KeyValueStore& Services::store() { return KeyValueStore::instance(); }
Random& Services::random() { return Random::shared(); }
Renderer* Services::renderer() { return Renderer::active(); }

void Services::reset() {
  // The scene first: its nodes hold textures and sounds the caches are about to let go of.
  Director::reset();
  TextureCache::instance().clear();
  FontCache::instance().clear();
  AudioPlayer::instance().shutdown();
  KeyValueStore::instance().reload();
  // The same seed each time makes the random sequence repeat after every reset.
  Random::shared().reseed(1);
  // Handlers and checks are function objects that can hold on to things from the run just ended,
  // so they are dropped too.
  HostRequests::clear();
  Invariants::clear();
  EventLog::setSink(nullptr);
}

}  // namespace engine
