#pragma once

#include <optional>

#include "SceneLayer.h"
#include "engine/storage/Value.h"

class ParticleSetup;
class SettingPanel;

// What every activity scene does the same way: the analytics screen, `RunningView`, its
// settings panel (kept in the activity's handle global, cleared when the scene goes), the
// particle layer where it has one, the touch and back-key locks, the back key to the level
// selection, the hiding of the panel's buttons during a drag, and the banner scaling.
// An activity derives from it, calls beginActivity() first and finishActivity() last in its
// init, and keeps its own class name and interface.
class ActivityLayer : public SceneLayer {
 public:
  struct Setup {
    int runningView = 0;                   // 1 hair salon, 2 spa, 3 make-up, 4 dress-up
    const char* analyticsScreen = "";      // "GhoulGlamParlor_..."
    SettingPanel** panelHandle = nullptr;  // the activity's handle global
    int panelZ = 100;
    ParticleSetup** particleHandle = nullptr;  // where the activity keeps a burst layer, or null
    int particleZ = 1000;
    double backKeyDelay = 2.0;  // the back key works this long after creation
    double viewFactor = 1.0;    // the banner scaling factor of the scene's layout
  };

  void layerTouchOn() { setTouchEnabled(true); }
  void layerTouchOff() { setTouchEnabled(false); }

  // Back key: no promotion popup, every effect stopped, the click, and the level selection.
  void keyBackClicked() override;
  void onExit() override;
  // The system took the finger away: the touch ends as if it had lifted.
  void touchesCancelled(const std::vector<engine::Touch*>& touches) override { touchesEnded(touches); }

  // The activity is being left (its back key, its menu button, the panel's navigation):
  // nothing of it may start any more while the fade closes over it, no timer (a praise line
  // asked for a moment ago), no touch, no second back key.
  void leaveActivity();

  // A tool is out of its panel (in the player's hand); every tool goes back once the finger
  // lifts, which the random player checks.
  virtual bool toolInHand() const { return false; }

  SettingPanel* settingPanel() const { return panel_; }
  // 1 hair salon, 2 spa, 3 make-up, 4 dress-up.
  int activityNumber() const { return setup_.runningView; }

  // What a child made here, kept while the app is in the background so that she can go on
  // with it after a kill (see WaitingWork); nothing where there is nothing to keep.
  virtual std::optional<engine::Value> workToKeep() { return std::nullopt; }
  // Puts back what workToKeep() gave, on the scene just made, before it shows; false (and
  // nothing changed) when it does not fit this activity.
  virtual bool takeBackWork(const engine::Value& work) {
    (void)work;
    return false;
  }
  ParticleSetup* particles() const { return particles_; }

 protected:
  // The shared first steps of creation: analytics, the phone layout, promotion popup off,
  // `RunningView`, the panel (and burst layer), the back-key lock; touches on.
  bool beginActivity(const Setup& setup);
  // The shared last steps: the banner scaling every frame and once now.
  void finishActivity();
  // No touches for `seconds` (a scene's start-up lock).
  void lockTouchesFor(double seconds);

  // A tool is being dragged: the panel's buttons go (every move that works a tool calls it).
  void toolDragMoved();
  // The finger lifted: the panel's buttons come back.
  void toolDragEnded();
  // A tool stopped working: its sounds end, a voice line being spoken plays on.
  static void stopToolSounds();

 private:
  Setup setup_;
  SettingPanel* panel_ = nullptr;
  ParticleSetup* particles_ = nullptr;
};
