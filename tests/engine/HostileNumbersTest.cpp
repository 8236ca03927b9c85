/*
 * Feeds infinite, not-a-number, huge and out-of-range values to particle descriptions, blend
 * factors and property lists, and checks that they are bounded, replaced or refused. The particle
 * tests build their descriptions in memory and first register a placeholder picture under the
 * texture name those descriptions use. What was reported is counted from the events the fixture
 * records, which start empty for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/Plist.h"

using namespace engine;

namespace enginetest {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class HostileNumbersTest : public EngineFixture {
 protected:
  int logLines() const {
    int n = 0;
    // Events are kept as JSON text, so a log line is known by its event field; the comparison adds
    // 1 for a match and 0 otherwise.
    for (const auto& e : events) n += e.find("\"event\":\"log\"") != std::string::npos;
    return n;
  }
};

// Every key set to a hostile value in turn: the system loads, runs and draws within bounds.
TEST_F(HostileNumbersTest, ParticleDescriptionsWithUnusableNumbersRunWithinBounds) {
  Services::textures().add("dot", TextureCache::placeholderImage(1));
  const char* keys[] = {"maxParticles",       "particleLifespan",
                        "duration",           "startParticleSize",
                        "finishParticleSize", "speed",
                        "startColorRed",      "startColorVarianceAlpha",
                        "finishColorBlue",    "gravityy",
                        "emitterType",        "maxRadius",
                        "rotatePerSecond",    "angle",
                        "rotationEnd"};
  // The finite ones overflow at different widths: 1e300 fits a double but not a float, while 4e9
  // fits a float but not a signed 32-bit integer.
  const double hostile[] = {kNaN, kInf, -kInf, 1e300, -1e300, 4e9};
  NullRenderer renderer;
  for (const char* key : keys) {
    for (const double value : hostile) {
      Value::Dict d{{"textureFileName", Value::string("dot")}, {"maxParticles", Value::integer(50)}};
      // For maxParticles this replaces the usable 50; with the other keys the 50 stays, so one
      // value at a time is hostile.
      d[key] = Value::real(value);
      const std::string name = std::string(key) + "=" + std::to_string(value);
      auto system = ParticleSystem::createWithDescription(Value::dict(d), name);
      ASSERT_TRUE(system) << name;
      // Each of the 90 systems is removed at the end of its round, so that they do not pile up and
      // get stepped together.
      ParticleSystem* p = scene->addChild(std::move(system));
      steps(20);
      EXPECT_LE(p->particleCount(), 10000u) << name;
      p->draw(renderer, AffineTransform{});
      p->removeFromParent(true);
    }
  }
  // A float cast of NaN would have ended the run under the sanitizers; here the count is bounded.
  EXPECT_GT(logLines(), 0);
}

TEST_F(HostileNumbersTest, BadBlendFactorsFallBackToAlphaBlendingAndAreReportedOnce) {
  Services::textures().add("dot", TextureCache::placeholderImage(1));
  const struct {
    Value src, dst;
    BlendFunc want;
  } cases[] = {
      {Value::integer(770), Value::integer(1), {770, 1}},
      {Value::integer(0x0308), Value::integer(0x0303), {0x0308, 0x0303}},
      {Value::integer(12345), Value::integer(1), {770, 1}},
      {Value::integer(770), Value::integer(0x0308), {770, 771}},  // saturate is a source factor only
      {Value::integer(-1), Value::real(kNaN), {770, 771}},
      {Value::integer(int64_t{1} << 40 | 770), Value::string("ONE"), {770, 771}},
  };
  // Each factor falls back on its own: 12345 with 1 gives 770 with 1, the good destination kept.
  for (const auto& c : cases) {
    const Value d = Value::dict(
        {{"textureFileName", Value::string("dot")}, {"blendFuncSource", c.src}, {"blendFuncDestination", c.dst}});
    auto system = ParticleSystem::createWithDescription(d, "blend.plist");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->blendFunc(), c.want) << c.src.asInt() << " " << c.dst.asInt();
  }
  // Four of the six rows hold a bad factor, but all share the name blend.plist.
  EXPECT_EQ(logLines(), 1) << "one line for the description, however often it is read";
}

TEST_F(HostileNumbersTest, PropertyListsRefuseRealsThatAreNoNumbers) {
  // 1e400 is well formed but lies beyond a double's largest value, about 1.8e308.
  for (const char* text : {"nan", "NaN", "inf", "-infinity", "1e400", "0x1p99999"}) {
    const std::string xml = std::string("<plist><dict><key>a</key><real>") + text + "</real></dict></plist>";
    EXPECT_FALSE(Plist::parse(xml)) << text;
  }
  EXPECT_TRUE(Plist::parse("<plist><dict><key>a</key><real>1e-400</real></dict></plist>")) << "underflow is zero";
  // Reals beyond the integers' range have no integer value.
  for (const double v : {kNaN, kInf, 1e300, -1e19}) EXPECT_EQ(Value::real(v).asInt(7), 7) << v;
  // The fraction is cut towards zero; rounding down would give -4.
  EXPECT_EQ(Value::real(-3.9).asInt(), -3);
}

}  // namespace
}  // namespace enginetest
