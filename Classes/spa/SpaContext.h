#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "spa/SpaLayout.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace spa {

class PaintCanvas;
class ToolInHand;
class ToolPanel;
class WaterDrops;
struct SpaState;

// The pieces of the face that come many at a time.
struct FacePieces {
  std::vector<engine::Sprite*> markers;  // the mask path's hidden coverage markers
  std::vector<engine::Sprite*> pimples, pimpleHints;
  std::vector<engine::Sprite*> rightHairs, leftHairs;
  engine::ParticleSystem* pimpleBurst = nullptr;
};

// What the scene does for its stages: her eyes, the tool in hand's cycle, the tools' sounds
// and her voice lines, the towels' gates and the rinse checks, and timers on the scene.
class SpaServices {
 public:
  virtual ~SpaServices() = default;

  virtual void eyeOpen() = 0;
  virtual void eyeClose() = 0;
  // Closed while a pad lies on either eye, else open.
  virtual void checkCucumber() = 0;

  // A move that works a tool (the panel's buttons go), and the panel's buttons back.
  virtual void toolMoved() = 0;
  virtual void settingShow() = 0;
  virtual void takeOutTool(Tool tool) = 0;
  virtual void followTool(Tool tool) = 0;
  virtual void putBackTool(Tool tool) = 0;
  // The tool's own end of use, as when the finger lifts.
  virtual void putBackAtEnd(Tool tool) = 0;

  // A tool's sound loops from when the tool starts working (`id` 0) until it stops.
  virtual void startToolSound(const char* file, unsigned& id) = 0;
  virtual void stopToolSound(unsigned& id) = 0;
  // Every tool's sound ends; a voice line being spoken plays on.
  virtual void silenceTools() = 0;
  // Asks for voice line `line` after `delay` seconds.
  virtual void requestVoiceLine(VoiceLine line, float delay) = 0;
  // The tool-complete sparkle: a stage is done.
  virtual void tool_finish_prtcl() = 0;
  // The scene's sparkle, restarted at `at`, with its sound.
  virtual void sparkleAt(engine::Vec2 at, int z) = 0;

  // The paint canvas shows the unmasked face again; the path markers are untouched again.
  virtual void reset() = 0;
  virtual void resetMarkers() = 0;
  virtual void openTowel(int page) = 0;
  virtual void closeTowel(int page) = 0;
  virtual void startRinseCheck(int page) = 0;
  virtual void stopRinseCheck(int page) = 0;
  virtual void parkSteam() = 0;

  // `then` once after `seconds`, replacing a pending one of the same key.
  virtual void after(const char* key, float seconds, std::function<void()> then) = 0;
  virtual bool isPending(const char* key) const = 0;
  // The scene layer itself runs an action.
  virtual bool isBusy() const = 0;
};

// What a stage works with: the state, the sprites by role, the face's pieces, the hand, the
// panel, the paint canvas, the water drops and the scene's services.
struct SpaContext {
  SpaState* state = nullptr;
  const std::array<engine::Sprite*, kRoleCount>* sprites = nullptr;
  const FacePieces* pieces = nullptr;
  const ToolInHand* hand = nullptr;
  const ToolPanel* panel = nullptr;
  PaintCanvas* canvas = nullptr;
  WaterDrops* drops = nullptr;
  SpaServices* scene = nullptr;

  engine::Sprite* sprite(Role role) const { return (*sprites)[static_cast<int>(role)]; }
};

}  // namespace spa
