/*
 * Keeps one unfinished activity on disk as a property list and a small picture, and builds its
 * scene again later. KeepRunning writes both, Find checks the list and gives back the work, and
 * sceneAsLeft puts it into a new scene. Whatever cannot be used is dropped, list and picture
 * together, so one is not left to stand for the other.
 */
#include "WaitingWork.h"

#include <chrono>
#include <filesystem>

#include "ActivityLayer.h"
#include "ActivityRegistry.h"
#include "SettingPanel.h"
#include "SoundSwitches.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/render/Image.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string pathOf(const char* name) { return Services::files().writablePath() + name; }

// The activity layer of a scene: its first child, as every activity scene wraps one.
ActivityLayer* activityIn(Scene* scene) {
  // Null for an empty scene, and also when the first child is some other kind of layer.
  if (!scene || scene->children().empty()) return nullptr;
  return dynamic_cast<ActivityLayer*>(scene->children().front().get());
}

// A day is counted by the file's own time, the one clock a kill cannot stop.
double hoursSinceWritten(const std::string& path) {
  std::error_code ec;
  const auto written = fs::last_write_time(path, ec);
  // A time that cannot be read counts as 0 hours, so the work is taken as just written and not
  // dropped for its age.
  if (ec) return 0;
  return std::chrono::duration<double, std::ratio<3600>>(fs::file_time_type::clock::now() - written).count();
}

// Her picture of the activity, small: the screen's shape, what a shared picture shows.
void keepPicture(ActivityLayer& activity) {
  SettingPanel* panel = activity.settingPanel();
  const auto picture = panel ? panel->sharing().capture() : std::nullopt;
  const auto png =
      picture ? picture->shrunk(WaitingWork::kPictureWidth, WaitingWork::kPictureHeight).encodePng() : std::nullopt;
  std::error_code ec;
  // No panel, no capture, no PNG or a failed write all end here: the old picture is removed, so
  // that it cannot appear beside newer work.
  if (!png || !FileUtils::writeAtomically(pathOf(WaitingWork::kPictureName), *png)) {
    fs::remove(pathOf(WaitingWork::kPictureName), ec);
  }
}

}  // namespace

void WaitingWork::KeepRunning() {
  // During a transition no scene is taken as the running one. That ends in Drop() below, as does
  // an activity with nothing to keep, so work kept earlier is erased too.
  Scene* scene = Services::director().isInTransition() ? nullptr : Services::director().runningScene<Scene>();
  ActivityLayer* activity = activityIn(scene);
  const auto state = activity ? activity->workToKeep() : std::nullopt;
  if (!state) {
    Drop();
    return;
  }
  keepPicture(*activity);
  Value::Dict kept;
  kept["activity"] = Value::integer(activity->activityNumber());
  kept["choices"] = Look::FromGlobals().toValue();
  kept["state"] = *state;
  const std::string text = Plist::serialize(Value::dict(std::move(kept)));
  // The same limit Find() reads with, so a list it would refuse is not written. The picture is
  // already on disk by now, and Drop() takes it away as well.
  if (text.size() > kMostBytes || !FileUtils::writeAtomically(pathOf(kFileName), text)) {
    logf("waiting work: %s cannot be kept; she starts it afresh after a new start", activity->className());
    Drop();
    return;
  }
  logf("waiting work: %s is kept as she left it", activity->className());
}

std::optional<WaitingWork> WaitingWork::Find() {
  const std::string path = pathOf(kFileName);
  std::string problem;
  const auto text = FileUtils::readRegularFile(path, problem, kMostBytes);
  // No text and no problem means there is simply nothing kept, so nothing is logged or dropped.
  if (!text && problem.empty()) return std::nullopt;
  WaitingWork work;
  const auto root = text ? Plist::parse(*text, &problem) : std::nullopt;
  const auto choices = root ? Look::FromValue((*root)["choices"]) : std::nullopt;
  const Value& activity = root ? (*root)["activity"] : Value();
  // The activity must be an integer from kHairSalon to kDressUp, both included, before it is
  // narrowed to int below; the state must be a dictionary.
  if (root && (!choices || activity.type() != Value::Type::Integer || activity.asInt() < ActivityRegistry::kHairSalon ||
               activity.asInt() > ActivityRegistry::kDressUp || (*root)["state"].type() != Value::Type::Dict)) {
    problem = "an entry is missing or out of range";
  }
  if (!problem.empty()) {
    logf("waiting work: %s is skipped: %s", kFileName, problem.c_str());
    Drop();
    return std::nullopt;
  }
  if (const double hours = hoursSinceWritten(path); hours > kLastsHours) {
    logf("waiting work: kept %.0f hours ago; dropped", hours);
    Drop();
    return std::nullopt;
  }
  work.activity = static_cast<int>(activity.asInt());
  work.choices = *choices;
  work.state = (*root)["state"];
  // The files stay on disk after a successful find, so the same work can be found again until
  // Drop() or a later KeepRunning().
  return work;
}

void WaitingWork::Drop() {
  std::error_code ec;
  fs::remove(pathOf(kFileName), ec);
  fs::remove(pathOf(kPictureName), ec);
}

std::string WaitingWork::Picture() {
  const std::string path = pathOf(kPictureName);
  // A picture whose size cannot be read as a PNG gives an empty path, the same as no picture.
  return Image::pngFileSize(path) ? path : std::string();
}

std::shared_ptr<Scene> WaitingWork::sceneAsLeft() const {
  // As the character selection leaves things: her, and the music the activities play on.
  choices.wear();
  auto& audio = Services::audio();
  audio.stopBackgroundMusic();
  audio.playBackgroundMusic(SoundSwitches::kActivitiesMusic, true);
  SoundSwitches::ApplyMusicVolume();
  // Made only after the choices are worn and the music is set, so its start-up already meets both.
  std::shared_ptr<Scene> scene = ActivityRegistry::SceneFor(activity);
  ActivityLayer* layer = activityIn(scene.get());
  // A null scene comes through here as well and is returned as it is, so the caller has to check
  // for it.
  if (!layer) return scene;
  // Refused, the work is skipped; the activity she asked for opens all the same, afresh.
  if (!layer->takeBackWork(state))
    logf("waiting work: %s does not fit %s; it opens afresh", kFileName, layer->className());
  return scene;
}
