/*
 * Reads the voice-line table and the manifest into lists, turns sound files or formulas into
 * samples, and runs shell commands for measuring. The effects are what remains of the manifest
 * once the voice files and the music are taken out. Decoding opens the mixer on first use, so
 * callers need no setup call.
 */
#include "SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace soundtest {

std::vector<VoiceLine> voiceLines() {
  std::ifstream in(GGP_VOICE_LINES);
  std::vector<VoiceLine> out;
  std::string row;
  while (std::getline(in, row)) {
    const size_t bar = row.find('|');
    if (bar == std::string::npos) continue;
    const size_t second = row.find('|', bar + 1);
    // Without a second bar, `second` is npos and the count stays huge, so substr stops at the
    // row's end: "a.mp3|Hi" gives the text "Hi", which is then also what is spoken.
    VoiceLine line{row.substr(0, bar), row.substr(bar + 1, second - bar - 1), ""};
    line.spoken = second == std::string::npos ? line.text : row.substr(second + 1);
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> manifestSounds() {
  std::ifstream in(GGP_MANIFEST);
  std::vector<std::string> out;
  for (std::string name; std::getline(in, name);) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0) out.push_back(name);
  }
  return out;
}

bool isMusic(const std::string& file) { return file.find("MUSIC") != std::string::npos; }

std::vector<std::string> effectSounds() {
  std::set<std::string> voices;
  for (const auto& line : voiceLines()) voices.insert(line.file);
  std::vector<std::string> out;
  for (const auto& file : manifestSounds()) {
    if (!voices.count(file) && !isMusic(file)) out.push_back(file);
  }
  return out;
}

namespace {

void openMixer() {
  static std::once_flag once;
  // A throw leaves the flag unset, so the next decode tries again.
  std::call_once(once, [] {
    // SDL picks its driver during SDL_Init, so this must come first.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      throw std::runtime_error(std::string("no mixer: ") + SDL_GetError());
    }
  });
}

}  // namespace

Decoded decode(const std::string& file) {
  openMixer();
  Mix_Chunk* chunk = Mix_LoadWAV((kAssets / file).string().c_str());
  if (!chunk) return {};
  const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
  // `alen` counts bytes, two to a sample; the samples are copied out before the chunk is freed.
  Decoded out{std::vector<int16_t>(first, first + chunk->alen / 2)};
  Mix_FreeChunk(chunk);
  return out;
}

Decoded synthesised(double seconds, const std::function<double(double)>& wave) {
  Decoded out;
  const auto frames = static_cast<size_t>(seconds * 44100);
  for (size_t i = 0; i < frames; ++i) {
    const auto s =
        static_cast<int16_t>(std::lround(std::clamp(wave(static_cast<double>(i) / 44100), -1.0, 1.0) * 32767));
    out.samples.push_back(s);
    out.samples.push_back(s);
  }
  return out;
}

std::string quoted(const std::string& file) {
  std::string out = "'";
  // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (const char c : file) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string run(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

void forEachInParallel(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0, which still gives one worker; 8 gives 4, and 16 is capped
  // at 6.
  const unsigned width = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u);
  for (unsigned w = 0; w < width; ++w) {
    workers.emplace_back([&] {
      // The atomic increment hands each index to one worker, so jobs may write to separate slots
      // without a lock, but must not throw.
      for (size_t i; (i = next++) < count;) job(i);
    });
  }
  for (auto& worker : workers) worker.join();
}

}  // namespace soundtest
