/*
 * Turns a particle description into a node that emits, moves and draws textured quads. The create
 * functions lead to load, which reads the numbers through a reader that replaces unusable ones,
 * then finds the texture. Once the node enters a running tree, update runs as a timer: it emits
 * new particles, advances the live ones, drops the dead and may remove the node. A particle stores
 * its position as an offset from the emitter plus rates of change per second, fixed at birth. The
 * draw method turns those offsets into world space.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "engine/base/Base64.h"
#include "engine/base/EventLog.h"
#include "engine/base/Inflate.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
// Beyond this no particle value means anything on a screen; past it floats overflow.
constexpr float kLargest = 1e6f;
constexpr float kMostParticles = 10000;

// Each call draws afresh, so base + variance * spread() varies around the base: 10 with variance 2
// falls between 8 and 12.
float spread() { return Random::shared().range(-1, 1); }

// NaN reads as 0, so that no colour cast sees it.
float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

bool isBlendFactor(int64_t v, bool source) {
  using namespace BlendFactor;
  const bool plain = v == kZero || v == kOne || (v >= kSrcColor && v <= kOneMinusDstColor) ||
                     (v >= kConstantColor && v <= kOneMinusConstantAlpha);
  // The saturate factor is accepted for the source side only.
  return plain || (source && v == kSrcAlphaSaturate);
}

// Reads a description's numbers, replacing the unusable ones and noting each.
class DescriptionReader {
 public:
  explicit DescriptionReader(const Value& d) : d_(d) {}

  // A missing key gives the fallback silently, a value that is no finite number gives it with a
  // note, and one out of range is clamped with a note: maxParticles 20000 becomes 10000.
  float number(const std::string& key, float fallback, float lowest = -kLargest, float highest = kLargest) {
    const Value& v = d_[key];
    if (v.isNull()) return fallback;
    const double read = v.asReal(std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(read)) {
      problems_.push_back(key + " is not a number (default used)");
      return fallback;
    }
    // Compared and clamped as double, because narrowing a value too large for a float first would
    // be undefined.
    if (read < lowest || read > highest) {
      problems_.push_back(key + " is out of range (nearest in range used)");
      return static_cast<float>(std::clamp(read, static_cast<double>(lowest), static_cast<double>(highest)));
    }
    return static_cast<float>(read);
  }

  uint32_t blendFactor(const std::string& key, uint32_t fallback, bool source) {
    const Value& v = d_[key];
    if (v.isNull()) return fallback;
    const int64_t read = v.asInt(-1);
    if (!isBlendFactor(read, source)) {
      problems_.push_back(key + " is not a blend factor (default used)");
      return fallback;
    }
    return static_cast<uint32_t>(read);
  }

  // Once per description name, however often it is loaded.
  void reportOnce(const std::string& name) const {
    static std::set<std::string> reported;
    // The empty check comes first, so a load without problems does not use up the name's single
    // report.
    if (problems_.empty() || !reported.insert(name).second) return;
    std::string all;
    for (const std::string& p : problems_) all += (all.empty() ? "" : "; ") + p;
    logf("particle description %s: %s", name.c_str(), all.c_str());
  }

 private:
  // Held by reference: the description must outlive the reader.
  const Value& d_;
  std::vector<std::string> problems_;
};

}  // namespace

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
  if (!Services::files().exists(plistFile)) {
    reportMissingAsset(plistFile);
    return nullptr;
  }
  const Value description = Plist::load(Services::files(), plistFile);
  // An empty description gives null, like a missing file, so callers have to check the result.
  if (description.size() == 0) return nullptr;
  return createWithDescription(description, plistFile);
}

std::shared_ptr<ParticleSystem> ParticleSystem::createWithDescription(const Value& description,
                                                                      const std::string& name) {
  auto system = makeNode<ParticleSystem>();
  if (!system->load(description, name)) return nullptr;
  return system;
}

bool ParticleSystem::load(const Value& d, const std::string& name) {
  name_ = name;
  DescriptionReader r(d);
  auto range = [&](const char* key, float fallback, const char* varianceKey) {
    return Range{r.number(key, fallback), r.number(varianceKey, 0)};
  };
  // The range makes the cast to an unsigned size valid; fractions are cut off, and 0 means nothing
  // is ever emitted by update.
  maxParticles_ = static_cast<size_t>(r.number("maxParticles", 100, 0, kMostParticles));
  // A negative duration, the default, lets the system emit until stopSystem is called.
  duration_ = r.number("duration", -1);
  life_ = range("particleLifespan", 1, "particleLifespanVariance");
  // 0 moves particles by velocity and acceleration, 1 circles them around the emitter. A 2 is
  // clamped to 1 and noted.
  emitterType_ = r.number("emitterType", 0, 0, 1) >= 0.5f ? 1 : 0;
  angle_ = range("angle", 90, "angleVariance");
  sourceVariance_ = {r.number("sourcePositionVariancex", 0), r.number("sourcePositionVariancey", 0)};
  startSize_ = range("startParticleSize", 16, "startParticleSizeVariance");
  // A negative finish size means that a particle keeps its starting size; see emit.
  endSize_ = range("finishParticleSize", -1, "finishParticleSizeVariance");
  startSpin_ = range("rotationStart", 0, "rotationStartVariance");
  endSpin_ = range("rotationEnd", 0, "rotationEndVariance");
  // Components are not limited to 0..1 here; emit clamps them after adding the variance.
  auto color = [&](const std::string& prefix, const std::string& variancePrefix) {
    return ColorRange{{r.number(prefix + "Red", 1), r.number(prefix + "Green", 1), r.number(prefix + "Blue", 1),
                       r.number(prefix + "Alpha", 1)},
                      {r.number(variancePrefix + "Red", 0), r.number(variancePrefix + "Green", 0),
                       r.number(variancePrefix + "Blue", 0), r.number(variancePrefix + "Alpha", 0)}};
  };
  startColor_ = color("startColor", "startColorVariance");
  endColor_ = color("finishColor", "finishColorVariance");
  gravity_ = {r.number("gravityx", 0), r.number("gravityy", 0)};
  speed_ = range("speed", 0, "speedVariance");
  radialAccel_ = range("radialAcceleration", 0, "radialAccelVariance");
  tangentialAccel_ = range("tangentialAcceleration", 0, "tangentialAccelVariance");
  startRadius_ = range("maxRadius", 0, "maxRadiusVariance");
  endRadius_ = r.number("minRadius", 0);
  rotatePerSecond_ = range("rotatePerSecond", 0, "rotatePerSecondVariance");
  blend_ = {r.blendFactor("blendFuncSource", kBlendAlpha.src, true),
            r.blendFactor("blendFuncDestination", kBlendAlpha.dst, false)};
  r.reportOnce(name);
  // The emission rate divides by this. With 100 particles the floor gives a rate of 1,000,000 per
  // second, so the first ordinary frame fills the system.
  if (life_.base <= 0) life_.base = 0.0001f;
  loadTexture(d, name);
  // The emission loop in update stops at this count, so its push_backs do not reallocate.
  particles_.reserve(maxParticles_);
  return true;
}

// Tries the named file, in the cache or on disk, then the embedded picture, and falls back to a
// placeholder. An embedded picture without a file name is cached under the description's name plus
// a suffix, so loading the description again skips the decoding.
void ParticleSystem::loadTexture(const Value& d, const std::string& name) {
  const std::string file = d["textureFileName"].asString();
  auto& cache = Services::textures();
  if (!file.empty() && (cache.contains(file) || Services::files().exists(file))) {
    texture_ = cache.get(file);
    return;
  }
  const std::string embedded = d["textureImageData"].asString();
  if (!embedded.empty()) {
    const std::string key = file.empty() ? name + "#texture" : file;
    if (cache.contains(key)) {
      texture_ = cache.get(key);
      return;
    }
    // Base64, then decompression, then image decoding. A failed step leaves an empty optional that
    // the next one passes on, so one test of the image covers all three.
    const auto packed = base64::decode(embedded);
    const auto bytes = packed ? inflateBytes(*packed) : std::nullopt;
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (image) {
      texture_ = cache.add(key, std::move(*image));
      return;
    }
    logf("particle description %s: its embedded picture cannot be decoded", name.c_str());
  }
  texture_ = cache.get(file.empty() ? name + "#texture" : file);  // the placeholder, reported
}

std::string ParticleSystem::textureName() const { return texture_ ? texture_->name() : std::string(); }

void ParticleSystem::onEnter() {
  // Has to run first: it sets the running state, without which scheduleUpdate would add a paused
  // timer. Entering again just replaces the pending timer under the same key.
  Node::onEnter();
  scheduleUpdate();
}

// Starts over at once: live particles vanish, while the reserved storage stays.
void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

// Ends emission only. Live particles play out in update, which removes the node after the last one
// if autoRemove_ is set.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

void ParticleSystem::emit(Vec2 emitterWorld) {
  Particle p;
  // The rates below divide by the lifetime, so a large variance must not bring it to zero or less.
  p.life = std::max(0.0001f, life_.base + life_.variance * spread());
  p.origin = emitterWorld;
  // An offset from the emitter. In circling mode advance overwrites it before the first draw, so
  // the source variance shows only in the other mode.
  p.pos = {sourceVariance_.x * spread(), sourceVariance_.y * spread()};
  auto pickColor = [](const ColorRange& c) {
    return Color4F{clamp01(c.base.r + c.variance.r * spread()), clamp01(c.base.g + c.variance.g * spread()),
                   clamp01(c.base.b + c.variance.b * spread()), clamp01(c.base.a + c.variance.a * spread())};
  };
  p.color = pickColor(startColor_);
  const Color4F end = pickColor(endColor_);
  // Change per second, so that the end colour is reached as life runs out: red from 1 to 0 over 2
  // seconds is -0.5.
  p.deltaColor = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life, (end.b - p.color.b) / p.life,
                  (end.a - p.color.a) / p.life};
  p.size = std::max(0.0f, startSize_.base + startSize_.variance * spread());
  const float endSize = endSize_.base < 0 ? p.size : std::max(0.0f, endSize_.base + endSize_.variance * spread());
  p.deltaSize = (endSize - p.size) / p.life;
  p.rotation = startSpin_.base + startSpin_.variance * spread();
  p.deltaRotation = (endSpin_.base + endSpin_.variance * spread() - p.rotation) / p.life;
  const float angle = (angle_.base + angle_.variance * spread()) * kDegToRad;
  if (emitterType_ == 0) {
    const float speed = speed_.base + speed_.variance * spread();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = radialAccel_.base + radialAccel_.variance * spread();
    p.tangentialAccel = tangentialAccel_.base + tangentialAccel_.variance * spread();
  } else {
    p.radius = startRadius_.base + startRadius_.variance * spread();
    p.deltaRadius = (endRadius_ - p.radius) / p.life;
    p.angle = angle;
    // Holds radians per second after the conversion, whatever its name says: 90 degrees becomes
    // about 1.57. advance adds it to an angle in radians.
    p.degreesPerSecond = (rotatePerSecond_.base + rotatePerSecond_.variance * spread()) * kDegToRad;
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (emitterType_ == 0) {
    const float len = p.pos.length();
    // A particle exactly on the emitter has no outward direction; the zero vector avoids a
    // division by zero and leaves gravity as the sole pull.
    const Vec2 radial = len > 0 ? p.pos * (1 / len) : Vec2{};
    // The outward direction turned a quarter: (1, 0) becomes (0, 1).
    const Vec2 tangential{-radial.y, radial.x};
    // Velocity changes before position and so counts in the same step: from rest, gravity -100
    // over 0.1 s gives speed -10 and a move of -1.
    p.velocity += (gravity_ + radial * p.radialAccel + tangential * p.tangentialAccel) * dt;
    p.pos += p.velocity * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // Both terms are negated, so angle 0 at radius 50 lies at (-50, 0), opposite to where angle 0
    // sends a particle in the other mode.
    p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  // The last step can overshoot the end of life, so the colour is clamped again; draw's casts to
  // bytes rely on 0..1.
  p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
             clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
  p.life -= dt;
}

void ParticleSystem::update(float dt) {
  const Vec2 emitterWorld = convertToWorldSpace({0, 0});
  if (active_ && maxParticles_ > 0) {
    // Fills the system about once per base lifetime: 100 particles living 2 seconds give 50 a
    // second, one every 0.02 s.
    const float rate = static_cast<float>(maxParticles_) / life_.base;
    emitCounter_ += dt;
    const float every = 1 / rate;
    // Emits as many as the elapsed time is due and carries the rest over: 0.05 s at one per 0.02 s
    // gives two particles and leaves 0.01 s.
    while (particles_.size() < maxParticles_ && emitCounter_ > every) {
      emit(emitterWorld);
      emitCounter_ -= every;
    }
    // While the system is full, waiting time must not pile up, or freed places would be refilled
    // in a burst.
    if (particles_.size() >= maxParticles_) emitCounter_ = std::min(emitCounter_, every);
    elapsed_ += dt;
    if (duration_ >= 0 && elapsed_ > duration_) stopSystem();
  }
  for (Particle& p : particles_) advance(p, dt);
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
  // Must stay the last statement: the removal can destroy this node.
  if (!active_ && particles_.empty() && autoRemove_) removeFromParent(true);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld) {
  if (particles_.empty()) return;
  const Vec2 emitterNow = toWorld.apply(Vec2{0, 0});
  const uint8_t opacity = displayedOpacity();
  for (const Particle& p : particles_) {
    // The system's scale and rotation act on offsets and sizes; free particles keep the
    // emission point they were born at.
    const Vec2 base = positionType_ == PositionType::Free ? p.origin : emitterNow;
    // Uses the linear part of the transform alone; the translation is already in the base point,
    // and adding it here would count it twice.
    const Vec2 offset{toWorld.a * p.pos.x + toWorld.c * p.pos.y, toWorld.b * p.pos.x + toWorld.d * p.pos.y};
    const Vec2 centre = base + offset;
    const float half = p.size / 2;
    // Negated, so that a positive rotation turns clockwise where y points up.
    const float rad = -p.rotation * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // The node's shown opacity scales alpha only: alpha 0.5 at opacity 200 gives 100.
    const auto r = static_cast<uint8_t>(p.color.r * 255), g = static_cast<uint8_t>(p.color.g * 255),
               b = static_cast<uint8_t>(p.color.b * 255), a = static_cast<uint8_t>(p.color.a * opacity);
    // Turns the corner about the particle's centre first, then applies the system's scale and
    // rotation, so the quad is transformed along with its offset.
    auto corner = [&](float x, float y, float u, float v) {
      const float rx = x * cs - y * sn, ry = x * sn + y * cs;
      const Vec2 w = centre + Vec2{toWorld.a * rx + toWorld.c * ry, toWorld.b * rx + toWorld.d * ry};
      return Vertex{w.x, w.y, u, v, r, g, b, a};
    };
    renderer.drawQuad(
        {{corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0), corner(half, half, 1, 0)}},
        texture_.get(), blend_);
  }
}

// Reaches particles emitted from now on; live ones keep their size and rate.
void ParticleSystem::scaleSizes(float factor) {
  startSize_.base *= factor;
  startSize_.variance *= factor;
  // A negative finish size is a marker for keeping the starting size, not a length, and is left as
  // it is.
  if (endSize_.base >= 0) endSize_.base *= factor;
  endSize_.variance *= factor;
}

}  // namespace engine
