#pragma once

namespace engine {

class AudioPlayer;
class Director;
class FileUtils;
class FontCache;
class KeyValueStore;
class Random;
class Renderer;
class TextureCache;

// The process's engine services in one place: the director, the audio player, the texture
// and font caches, the files, the key-value store, the shared random source and the active
// renderer. Each keeps its own accessor (`Director::instance()` and the like), a view of
// the same object; what this adds is the one way to put them all back as a fresh process
// has them.
class Services {
 public:
  static Director& director();
  static AudioPlayer& audio();
  static TextureCache& textures();
  static FontCache& fonts();
  static FileUtils& files();
  static KeyValueStore& store();
  static Random& random();
  // Null while no drawing context is current.
  static Renderer* renderer();

  // No running scene, timers or actions; no textures, fonts or sounds loaded; the store
  // read again from the writable folder; the random source at its first seed; no host
  // request handlers or invariants; events back to stderr. Where files are looked for and
  // written stays, as the platform set it.
  static void reset();
};

}  // namespace engine
