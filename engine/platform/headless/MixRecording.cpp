/*
 * Renders the installed mixing device by the seconds it is given and, when a path was set, writes
 * the mix, the stems and the cues to three files. The WAV headers go out first with a length of
 * zero; the destructor seeks back and rewrites them with the number of frames written. If one of
 * the files did not open, rendering goes on but nothing more is written.
 */
#include "engine/platform/headless/MixRecording.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/MixingSoundDevice.h"
#include "engine/base/Json.h"

namespace engine {
namespace {

// Writes the low byte first, as WAV requires, whatever the machine's own byte order.
void put(std::FILE* f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
}

// A WAV header for `frames` frames; written first with none and again once the run is over.
void header(std::FILE* f, int channels, int bitsPerSample, bool floats, uint64_t frames) {
  const uint32_t bytesPerFrame = static_cast<uint32_t>(channels * bitsPerSample / 8);
  // The sizes in a WAV header are 32 bits wide; the cap leaves room for the 36 added below, so a
  // very long run cannot wrap them round.
  const auto data = static_cast<uint32_t>(std::min<uint64_t>(frames * bytesPerFrame, 0xffffffffu - 36));
  std::fseek(f, 0, SEEK_SET);
  std::fputs("RIFF", f);
  put(f, 36 + data, 4);
  std::fputs("WAVEfmt ", f);
  put(f, 16, 4);
  // WAV's format codes: 3 is floating point, 1 is integer PCM.
  put(f, floats ? 3 : 1, 2);
  put(f, static_cast<uint32_t>(channels), 2);
  put(f, Pcm::kRate, 4);
  put(f, Pcm::kRate * bytesPerFrame, 4);
  put(f, bytesPerFrame, 2);
  put(f, static_cast<uint32_t>(bitsPerSample), 2);
  std::fputs("data", f);
  put(f, data, 4);
}

const char* kindName(Mixer::Cue::Kind kind) {
  return kind == Mixer::Cue::Kind::Start ? "start" : kind == Mixer::Cue::Kind::End ? "end" : "stop";
}

// Replaces the extension: "out/run.wav" with ".stems.wav" gives "out/run.stems.wav".
std::string besidePath(const std::string& path, const std::string& suffix) {
  std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + suffix)).string();
}

}  // namespace

MixRecording::MixRecording(const std::string& path) : recorded_(!path.empty()) {
  auto device = std::make_unique<MixingSoundDevice>();
  // Ownership moves to SoundDevice on the next line, so this plain pointer is valid only while
  // that device stays installed.
  device_ = device.get();
  SoundDevice::install(std::move(device));
  if (!recorded_) return;
  device_->mixer().record(true);
  mix_ = std::fopen(path.c_str(), "wb");
  stems_ = std::fopen(besidePath(path, ".stems.wav").c_str(), "wb");
  cues_ = std::fopen(besidePath(path, ".cues.jsonl").c_str(), "w");
  if (mix_) header(mix_, 2, 16, false, 0);
  if (stems_) header(stems_, 3, 32, true, 0);
}

MixRecording::~MixRecording() { finish(); }

void MixRecording::renderFrame(double seconds) {
  owed_ += seconds * Pcm::kRate;
  // The fraction is carried over: at 44100 Hz, 1/64 s is 689.0625 frames, so 689 are rendered and
  // sixteen such calls yield one extra. The small addition keeps a sum like 734.9999999 from
  // losing a frame to rounding.
  const auto frames = static_cast<size_t>(std::floor(owed_ + 1e-6));
  owed_ -= static_cast<double>(frames);
  if (frames == 0) return;
  std::vector<int16_t> mix(2 * frames);
  device_->render(mix.data(), frames);
  if (!recorded_) return;
  Mixer::Stems stems;
  std::vector<Mixer::Cue> cues;
  device_->mixer().takeRecording(stems, cues);
  if (!ok()) return;
  for (const int16_t s : mix) put(mix_, static_cast<uint16_t>(s), 2);
  for (size_t i = 0; i < stems.music.size(); ++i) {
    // One interleaved frame in the header's channel order; its 12 bytes match three channels of 32
    // bits.
    const float row[3] = {stems.music[i], stems.effects[i], stems.voice[i]};
    std::fwrite(row, sizeof row, 1, stems_);
  }
  for (const Mixer::Cue& c : cues) {
    std::fprintf(cues_, "{\"frame\":%llu,\"kind\":\"%s\",\"file\":%s,\"voice\":%s,\"music\":%s}\n",
                 static_cast<unsigned long long>(c.frame), kindName(c.kind),
                 json::quote(std::filesystem::path(c.path).filename().string()).c_str(), c.voice ? "true" : "false",
                 c.music ? "true" : "false");
  }
  frames_ += frames;
}

void MixRecording::finish() {
  if (mix_) {
    // Must come before the close, since it seeks back to the start of the file.
    header(mix_, 2, 16, false, frames_);
    std::fclose(mix_);
  }
  if (stems_) {
    header(stems_, 3, 32, true, frames_);
    std::fclose(stems_);
  }
  if (cues_) std::fclose(cues_);
  mix_ = stems_ = cues_ = nullptr;
}

}  // namespace engine
