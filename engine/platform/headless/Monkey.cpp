/*
 * Makes random input, each event a short list of script commands. next() walks the scene to
 * collect the canvas centres of visible buttons and pictures, then one roll picks the kind of
 * event and a helper appends its commands. The choices draw from the single seeded random_, so
 * adding, dropping or reordering a draw changes the events that follow for the same seed.
 */
#include "engine/platform/headless/Monkey.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/Node.h"

namespace engine {

namespace {

ScriptCommand command(ScriptCommand::Kind kind, std::vector<float> numbers = {}, std::string text = {}) {
  ScriptCommand c;
  c.kind = kind;
  c.numbers = std::move(numbers);
  c.text = std::move(text);
  return c;
}

ScriptCommand finger(int id, const char* phase, Vec2 at) {
  ScriptCommand c = command(ScriptCommand::Kind::Finger, {at.x, at.y}, phase);
  c.finger = id;
  return c;
}

// Goes by the class name, so any class with "MenuItem" in its name counts as a button.
bool isButton(const Node& node) { return std::strstr(node.className(), "MenuItem") != nullptr; }

}  // namespace

void Monkey::collectTargets(const Node& node, Size design, Size canvas) {
  for (const auto& child : node.children()) {
    // A hidden node hides its whole subtree. One that is off screen or has no size is only left
    // out itself, and its children are still visited.
    if (!child->isVisible()) continue;
    const Rect box = child->worldBoundingBox();
    const Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    // Scales design units to canvas units: x = 320 in a design 640 wide lands at 160 on a canvas
    // 320 wide. next() has made sure that neither design side is zero.
    const Vec2 onCanvas{centre.x / design.width * canvas.width, centre.y / design.height * canvas.height};
    const bool onScreen =
        onCanvas.x >= 0 && onCanvas.y >= 0 && onCanvas.x <= canvas.width && onCanvas.y <= canvas.height;
    if (onScreen && box.size.width > 0 && box.size.height > 0) {
      if (isButton(*child)) {
        buttons_.push_back(onCanvas);
      } else if (!child->textureName().empty()) {
        pictures_.push_back(onCanvas);
      }
    }
    collectTargets(*child, design, canvas);
  }
}

Vec2 Monkey::anyPoint(Size canvas) { return {between(0, canvas.width), between(0, canvas.height)}; }

Vec2 Monkey::target(Size canvas, bool buttonsOnly) {
  // With pictures present, a coin toss picks the pool; if the chosen one is empty, any point on
  // the canvas serves.
  const auto& pool = buttonsOnly || pictures_.empty() ? buttons_ : (chance(0.5) ? buttons_ : pictures_);
  if (pool.empty()) return anyPoint(canvas);
  const Vec2 centre = pool[static_cast<size_t>(upTo(static_cast<int>(pool.size())))];
  // Lands up to 8 canvas units off the centre on each axis, so a small target can be missed.
  return {centre.x + between(-8, 8), centre.y + between(-8, 8)};
}

void Monkey::tap(std::vector<ScriptCommand>& out, Vec2 at) {
  out.push_back(command(ScriptCommand::Kind::Tap, {at.x, at.y}));
}

void Monkey::drag(std::vector<ScriptCommand>& out, Vec2 from, Vec2 to) {
  out.push_back(command(ScriptCommand::Kind::Drag, {from.x, from.y, to.x, to.y, between(0.05f, 1.2f)}));
}

// A child's whole hand: several fingers land between two frames, wander, and lift in any
// order; now and then the system cancels one.
void Monkey::hand(std::vector<ScriptCommand>& out, Size canvas) {
  // Two to five fingers, with ids from 1.
  const int fingers = 2 + upTo(4);
  std::vector<int> ids(static_cast<size_t>(fingers));
  for (int i = 0; i < fingers; ++i) ids[static_cast<size_t>(i)] = 1 + i;
  std::vector<Vec2> at(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    at[i] = chance(0.6) ? target(canvas, false) : anyPoint(canvas);
    out.push_back(finger(ids[i], "down", at[i]));
  }
  out.push_back(command(ScriptCommand::Kind::Wait, {1.0f / 60}));
  // upTo(6) is drawn once, for 0 to 5 rounds of moves; with 0 the fingers lift without wandering.
  for (int step = upTo(6); step > 0; --step) {
    for (size_t i = 0; i < ids.size(); ++i) {
      at[i] = {at[i].x + between(-40, 40), at[i].y + between(-40, 40)};
      out.push_back(finger(ids[i], "move", at[i]));
    }
    out.push_back(command(ScriptCommand::Kind::Wait, {1.0f / 60}));
  }
  // A shuffle from the end down, so every lifting order can come up. Only the ids move: `at` stays
  // in finger order, which is why the lift looks up id - 1.
  for (size_t i = ids.size(); i > 1; --i) std::swap(ids[i - 1], ids[static_cast<size_t>(upTo(static_cast<int>(i)))]);
  for (int id : ids) {
    out.push_back(finger(id, chance(0.15) ? "cancel" : "up", at[static_cast<size_t>(id - 1)]));
    // About half of the lifts are followed by no wait, so several fingers can lift together.
    if (chance(0.5)) out.push_back(command(ScriptCommand::Kind::Wait, {1.0f / 60}));
  }
  out.push_back(command(ScriptCommand::Kind::Wait, {1.0f / 60}));
}

void Monkey::hostRequest(std::vector<ScriptCommand>& out) {
  static const char* const kOdd[] = {"", "12", "-91", "0", "abc", "-5000", "99999999999999999999", " 7", "1e5", "3.5"};
  // With no request to make, a short wait keeps the event from being empty.
  if (hostRequests_.empty()) {
    out.push_back(command(ScriptCommand::Kind::Wait, {1.0f / 60}));
    return;
  }
  ScriptCommand c = command(ScriptCommand::Kind::Host, {}, hostRequests_.front());
  const int pick = upTo(11);
  // Picks 0 to 9 index kOdd and 10 gives ten thousand nines; a longer table needs both numbers
  // raised.
  c.hostArgument = pick < 10 ? kOdd[pick] : std::string(10000, '9');
  out.push_back(std::move(c));
}

std::vector<ScriptCommand> Monkey::next(const Node* scene, Size design, Size canvas) {
  buttons_.clear();
  pictures_.clear();
  // Without a scene or a usable design size both pools stay empty, and aimed events fall back to
  // random points.
  if (scene && design.width > 0 && design.height > 0) collectTargets(*scene, design, canvas);
  std::vector<ScriptCommand> out;
  const double roll = random_.unit();
  // The bounds add up, so each share is the gap to the one before: a roll of 0.60 lies between
  // 0.55 and 0.63, an 8% chance of a tap anywhere. The final branch, a wait, keeps the last 22%.
  if (roll < 0.33) {
    tap(out, target(canvas, false));
  } else if (roll < 0.55) {
    drag(out, target(canvas, false), chance(0.5) ? target(canvas, false) : anyPoint(canvas));
  } else if (roll < 0.63) {
    tap(out, anyPoint(canvas));
  } else if (roll < 0.70) {
    hand(out, canvas);
  } else if (roll < 0.73) {
    out.push_back(command(ScriptCommand::Kind::Back));
  } else if (roll < 0.76) {
    hostRequest(out);
  } else if (roll < 0.78) {
    // Both halves of the trip belong to one event, so the next event does not begin in the
    // background.
    out.push_back(command(ScriptCommand::Kind::Background));
    out.push_back(command(ScriptCommand::Kind::Wait, {between(0, 0.5f)}));
    out.push_back(command(ScriptCommand::Kind::Foreground));
  } else {
    out.push_back(command(ScriptCommand::Kind::Wait, {chance(0.8) ? between(0.05f, 0.4f) : between(1, 2.5f)}));
  }
  return out;
}

}  // namespace engine
