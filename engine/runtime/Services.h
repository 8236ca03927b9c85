#pragma once

#include <memory>

namespace engine {

class AudioPlayer;
class Director;
class FileUtils;
class FontCache;
class KeyValueStore;
class Random;
class Renderer;
class TextureCache;

// The process's engine services, one object owning them all: the files, the key-value store,
// the texture and font caches (which find their files through the first), the audio player
// and the director. Made on first use, put back as a fresh process has them by reset(), and
// let go in reverse order at exit (the director's scenes before the caches they hold from).
class Services {
 public:
  static FileUtils& files();
  static KeyValueStore& store();
  static TextureCache& textures();
  static FontCache& fonts();
  static AudioPlayer& audio();
  // Made on first use; the platforms end it (scenes first) when a run ends.
  static Director& director();
  static bool hasDirector();
  static void endDirector();
  static Random& random();
  // Null while no drawing context is current.
  static Renderer* renderer();

  // No running scene, timers or actions; no textures, fonts or sounds loaded; the store
  // read again from the writable folder; the random source at its first seed; no host
  // request handlers or invariants; events back to stderr. Where files are looked for and
  // written stays, as the platform set it.
  static void reset();

  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services();

 private:
  Services();
  static Services& process();

  std::unique_ptr<FileUtils> files_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<Director> director_;
  // The director while there is one, readable at any moment: a node let go as the director
  // itself goes asks whether there still is one.
  static Director* current_;
};

}  // namespace engine
