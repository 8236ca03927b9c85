/*
 * Plays effects, one spoken line at a time and background music through a sound device that is
 * opened on first use. Starting a sound hands out an id at once, and channelEffect_ ties device
 * channels to those ids so that later calls can stop or query them. Time is a clock moved on by
 * advance, which has to run every frame: it also starts or drops the waiting line, collects failed
 * loads and eases the music down and up around speech. Where the device has no limiter, a mix plan
 * caps how many effects sound together.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio/SoundDevice.h"
#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"

namespace engine {

AudioPlayer::~AudioPlayer() { shutdown(); }

SoundDevice& AudioPlayer::device() const { return given_ ? *given_ : SoundDevice::current(); }

// Opens the device at the first sound that needs it. A failed opening is remembered too, so later
// calls return false without trying again until shutdown clears triedDevice_.
bool AudioPlayer::ensureDevice() {
  if (triedDevice_) return device_;
  triedDevice_ = true;
  SoundDevice& sound = device();
  std::string why;
  if (!sound.open(why)) {
    logf("%s", why.c_str());
    return false;
  }
  if (!sound.limitsItsOutput()) {
    table_.load(files_);
    plan_ = MixPlan::from(table_);
    // The peak is printed in decibels against full scale: a sum of 1.0 gives 0 dBFS, 0.5 gives
    // about -6.02.
    logf("no limiter on the sound device: every bus at %.4f, at most %d effects at once, the loudest sum %.2f dBFS",
         plan_->effectsGain, plan_->effectsAtOnce, 20 * std::log10(plan_->worstPeak()));
  }
  sound.setEffectsVolume(effectsVolume_ * effectsGain());
  // Has to be set before applyMusicVolume, which does nothing while device_ is false. Volumes
  // chosen before the opening were only stored and reach the device here.
  device_ = true;
  applyMusicVolume();
  return true;
}

// Puts the player back to its unopened state, so the next sound opens the device again. Volumes,
// the clock, the id counter and the set of files already reported stay as they are, so ids are not
// handed out twice.
void AudioPlayer::shutdown() {
  if (device_) device().close();
  effects_.clear();
  musicLoaded_ = false;
  musicFile_.clear();
  channelEffect_.clear();
  voiceId_ = 0;
  waiting_.reset();
  lastStart_.clear();
  duckFor_ = 0;
  duck_ = MusicDuck();
  plan_.reset();
  device_ = false;
  triedDevice_ = false;
}

// Reports a file once, however often it is asked for.
void AudioPlayer::reportMissing(const std::string& file, const std::string& why) {
  if (missing_.insert(file).second) reportMissingAsset(file, why);
}

// Handles loads that the device accepted but that failed afterwards. Several names may resolve to
// one path, so the whole map is searched and each match is removed; the next request for such a
// name then loads it afresh.
void AudioPlayer::reportFailedLoads() {
  for (const auto& [path, why] : device().takeFailedLoads()) {
    for (auto it = effects_.begin(); it != effects_.end();) {
      if (it->second != path) {
        ++it;
        continue;
      }
      reportMissing(it->first, why);
      it = effects_.erase(it);
    }
    if (musicLoaded_ && files_.fullPathFor(musicFile_) == path) {
      musicLoaded_ = false;
      reportMissing(musicFile_, why);
    }
  }
}

// Returns the path of a loaded effect, loading it on first use, or null on failure. Failures are
// not stored, so a later call tries again. The pointer leads into effects_ and holds only until
// that entry is erased.
const std::string* AudioPlayer::effect(const std::string& file) {
  if (auto it = effects_.find(file); it != effects_.end()) return &it->second;
  std::string path = files_.fullPathFor(file);
  if (path.empty() || !device().loadEffect(path)) {
    reportMissing(file);
    return nullptr;
  }
  return &(effects_[file] = std::move(path));
}

void AudioPlayer::preloadEffect(const std::string& file) {
  if (ensureDevice()) effect(file);
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  EventLog::emit({"music", {{"file", file}, {"loop", loop}}});
  if (!ensureDevice()) return;
  SoundDevice& sound = device();
  sound.stopMusic();
  // Music already loaded is started again without a new load. After a failure the name is kept but
  // musicLoaded_ is false, so asking for the same file again retries it.
  if (file != musicFile_ || !musicLoaded_) {
    musicFile_ = file;
    const std::string path = files_.fullPathFor(file);
    musicLoaded_ = !path.empty() && sound.loadMusic(path);
    if (!musicLoaded_) {
      reportMissing(file);
      return;
    }
  }
  sound.playMusic(loop);
}

void AudioPlayer::stopBackgroundMusic() {
  EventLog::emit({"music_stopped", {}});
  if (device_) device().stopMusic();
}

void AudioPlayer::pauseBackgroundMusic() {
  EventLog::emit({"music_paused", {}});
  if (device_) device().pauseMusic();
}

void AudioPlayer::resumeBackgroundMusic() {
  EventLog::emit({"music_resumed", {}});
  if (device_) device().resumeMusic();
}

bool AudioPlayer::isBackgroundMusicPlaying() const { return device_ && device().isMusicPlaying(); }

void AudioPlayer::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  EventLog::emit({"volume", {{"kind", std::string("music")}, {"value", static_cast<double>(musicVolume_)}}});
  applyMusicVolume();
}

// The one place that sets the device's music volume: the user's setting, the ducking and the mix
// plan's share are multiplied, so a change to one keeps the others.
void AudioPlayer::applyMusicVolume() {
  if (device_) device().setMusicVolume(musicVolume_ * duck_.gain() * musicGain());
}

void AudioPlayer::duckMusicWhile(unsigned id) { duckFor_ = id; }

void AudioPlayer::advance(double dt) {
  // A line started here sounds from the start of the frame that ends now, as every sound
  // asked for during the frame does: its clock is the frame's start.
  moveWaitingLineOn();
  clock_ += dt;
  if (device_) reportFailedLoads();
  if (duckFor_ && !isEffectPlaying(duckFor_)) duckFor_ = 0;
  // With no line to duck for and the music back at its full level, the volume is left alone. After
  // a line ends, ducked() keeps this going until the music has risen again.
  if (!duckFor_ && !duck_.ducked()) return;
  duck_.advance(duckFor_ != 0, dt);
  applyMusicVolume();
}

void AudioPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  EventLog::emit({"volume", {{"kind", std::string("effects")}, {"value", static_cast<double>(effectsVolume_)}}});
  if (device_) device().setEffectsVolume(effectsVolume_ * effectsGain());
}

// Returns an id even when nothing can sound, for instance with no device or a missing file. A
// one-shot that joins an earlier copy gets that copy's id, so stopping either stops the one sound
// they share.
unsigned AudioPlayer::playEffect(const std::string& file, bool loop) {
  if (!loop) {
    // A copy of a short effect that has only just started sounds as that one.
    auto last = lastStart_.find(file);
    if (last != lastStart_.end() && clock_ - last->second.first < kCopiesApart) {
      EventLog::emit({"effect", {{"file", file}, {"loop", loop}, {"joins", true}}});
      return last->second.second;
    }
  }
  const unsigned id = nextId_++;
  EventLog::emit({"effect", {{"file", file}, {"loop", loop}}});
  if (!loop) lastStart_[file] = {clock_, id};
  if (!ensureDevice()) return id;
  const std::string* path = effect(file);
  if (!path) return id;
  if (plan_) makeRoomForAnEffect();
  const int channel = device().playEffect(*path, loop);
  if (channel >= 0) take(channel, {id, loop, file, loop ? std::nullopt : endOf(file)});
  return id;
}

std::optional<double> AudioPlayer::endOf(const std::string& file) {
  table_.load(files_);
  const auto seconds = table_.seconds(file);
  return seconds ? std::optional<double>(clock_ + *seconds) : std::nullopt;
}

// Records what now sounds on a channel. If that pushes out another loop, the loop is started again
// on a new channel under its old id, so whoever holds the id can still stop it.
void AudioPlayer::take(int channel, Playing playing, bool restarting) {
  auto it = channelEffect_.find(channel);
  const bool cutLoop = it != channelEffect_.end() && it->second.loop && it->second.id != playing.id;
  const Playing cut = cutLoop ? it->second : Playing{};
  channelEffect_[channel] = std::move(playing);
  if (!cutLoop) return;
  // Only a device that hands out its channels in turn gives away one whose loop still plays.
  EventLog::emit({"loop_cut_by_device", {{"file", cut.file}}});
  // A restarted loop may itself push out another loop; that one is not restarted, which keeps two
  // loops from displacing each other without end.
  if (restarting) return;
  const std::string* path = effect(cut.file);
  const int again = path ? device().playEffect(*path, true) : -1;
  if (again >= 0) take(again, cut, true);
}

// Called before an effect starts under a mix plan. The voice is neither counted nor stopped.
void AudioPlayer::makeRoomForAnEffect() {
  // What has ended is forgotten, so that the map holds what sounds. A sound the device
  // started late (its load still running) has ended only once the device says so too.
  for (auto it = channelEffect_.begin(); it != channelEffect_.end();) {
    const Playing& p = it->second;
    const bool ended =
        !p.loop && p.id != voiceId_ && (!p.endsAt || clock_ >= *p.endsAt) && !device().isChannelPlaying(it->first);
    it = ended ? channelEffect_.erase(it) : std::next(it);
  }
  size_t sounding = 0;
  auto oldest = channelEffect_.end();
  for (auto it = channelEffect_.begin(); it != channelEffect_.end(); ++it) {
    if (it->second.id == voiceId_) continue;
    ++sounding;
    // Ids grow with every start: the least is the oldest. A short effect gives way before a loop.
    const auto older = [](const Playing& a, const Playing& b) { return a.loop != b.loop ? !a.loop : a.id < b.id; };
    // With loop 3 and short effects 5 and 7 sounding, 5 is chosen; loop 3 would go only if no
    // short effect were left.
    if (oldest == channelEffect_.end() || older(it->second, oldest->second)) oldest = it;
  }
  // With a limit of 4, three sounding effects leave room, while a fourth makes the chosen one
  // stop, so the new effect brings the count back to 4.
  if (sounding < static_cast<size_t>(plan_->effectsAtOnce)) return;
  EventLog::emit({"effect_gives_way", {{"file", oldest->second.file}}});
  device().stopChannel(oldest->first);
  channelEffect_.erase(oldest);
}

void AudioPlayer::stopEffect(unsigned id) {
  // A waiting line has no channel yet, so forgetting it is enough.
  if (waiting_ && waiting_->id == id) {
    waiting_.reset();
    return;
  }
  // Clearing the voice lets a waiting line start at the next advance instead of waiting out the
  // stopped line's length.
  if (id == voiceId_) voiceId_ = 0;
  for (auto it = channelEffect_.begin(); it != channelEffect_.end(); ++it) {
    if (it->second.id != id) continue;
    if (device_) device().stopChannel(it->first);
    channelEffect_.erase(it);
    return;
  }
}

void AudioPlayer::stopAllEffects() {
  EventLog::emit({"effects_stopped", {}});
  if (device_) device().stopAllChannels();
  channelEffect_.clear();
  voiceId_ = 0;
  waiting_.reset();
}

// Lines do not overlap: one asked for during another waits, and only the latest waits, replacing
// an earlier one. The id is valid from now on, so a line can be stopped before it is heard.
unsigned AudioPlayer::playVoice(const std::string& file) {
  const unsigned id = nextId_++;
  EventLog::emit({"effect", {{"file", file}, {"loop", false}}});
  if (speaking()) {
    if (waiting_) dropWaitingLine();
    waiting_ = WaitingLine{file, id, clock_};
    EventLog::emit({"voice_waits", {{"line", file}}});
    return id;
  }
  speak(file, id);
  return id;
}

bool AudioPlayer::speaking() const {
  if (!voiceId_) return false;
  // The table's lengths are rounded to a tenth of a millisecond: a millisecond more is sure
  // to be past the line's last sample.
  return voiceEndsAt_ ? clock_ < *voiceEndsAt_ + 0.001 : isEffectPlaying(voiceId_);
}

void AudioPlayer::speak(const std::string& file, unsigned id) {
  table_.load(files_);
  // The voice and its end are set before the device is tried, so a line of known length takes up
  // its time even when it cannot be heard, and the next line keeps its place.
  voiceId_ = id;
  voiceEndsAt_.reset();
  if (const auto seconds = table_.seconds(file)) voiceEndsAt_ = clock_ + *seconds;
  duckMusicWhile(id);
  if (!ensureDevice()) return;
  const std::string* path = effect(file);
  if (!path) return;
  const int channel = device().playVoice(*path);
  if (channel >= 0) take(channel, {id, false, file, voiceEndsAt_});
}

void AudioPlayer::moveWaitingLineOn() {
  if (!waiting_) return;
  if (!speaking()) {
    // Copied out because the reset destroys the original, and the event and speak still need its
    // file and id.
    const WaitingLine line = *waiting_;
    waiting_.reset();
    EventLog::emit({"voice_starts", {{"line", line.file}}});
    speak(line.file, line.id);
  } else if (clock_ - waiting_->askedAt >= kLineWaitsAtMost) {
    dropWaitingLine();
  }
}

void AudioPlayer::dropWaitingLine() {
  EventLog::emit({"voice_dropped", {{"line", waiting_->file}}});
  waiting_.reset();
}

bool AudioPlayer::isEffectPlaying(unsigned id) const {
  if (!device_) return false;
  // A waiting line counts as playing, so a caller polling its id does not take it for finished
  // before it has begun.
  if (waiting_ && waiting_->id == id) return true;
  return std::any_of(channelEffect_.begin(), channelEffect_.end(), [this, id](const auto& entry) {
    return entry.second.id == id && device().isChannelPlaying(entry.first);
  });
}

// Leaves the waiting line in place as well as the one being spoken.
void AudioPlayer::stopEffectsButVoice() {
  EventLog::emit({"effects_stopped", {{"except", std::string("voice")}}});
  for (auto it = channelEffect_.begin(); it != channelEffect_.end();) {
    if (it->second.id == voiceId_) {
      ++it;
      continue;
    }
    if (device_) device().stopChannel(it->first);
    it = channelEffect_.erase(it);
  }
}

// Voices are recorded as not looping, so speech and short effects play on.
void AudioPlayer::stopLoopingEffects() {
  EventLog::emit({"loops_stopped", {}});
  for (auto it = channelEffect_.begin(); it != channelEffect_.end();) {
    if (!it->second.loop) {
      ++it;
      continue;
    }
    if (device_) device().stopChannel(it->first);
    it = channelEffect_.erase(it);
  }
}

}  // namespace engine
