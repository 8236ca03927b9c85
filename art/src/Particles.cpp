#include "Particles.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "Canvas.h"
#include "Draw.h"

namespace art {
namespace {

using namespace draw;
constexpr double kPi = 3.14159265358979323846;

enum class Texture { Glow, Star, Sparkle, Drop, Puff };

void drawTexture(cairo_t* cr, Texture t, double s) {
  const double c = s / 2;
  switch (t) {
    case Texture::Glow: glow(cr, c, c, c, pal::white, 1); break;
    case Texture::Star:
      glow(cr, c, c, c, pal::white, 0.5);
      starPath(cr, c, c, c * 0.85, c * 0.38, 5);
      setColor(cr, pal::white);
      cairo_fill(cr);
      break;
    case Texture::Sparkle: sparkle(cr, c, c, c * 0.95, pal::white); break;
    case Texture::Drop: {
      cairo_move_to(cr, c, s * 0.08);
      cairo_curve_to(cr, c + s * 0.1, s * 0.35, c + s * 0.32, s * 0.5, c + s * 0.32, s * 0.66);
      cairo_arc(cr, c, s * 0.66, s * 0.32, 0, kPi);
      cairo_curve_to(cr, c - s * 0.32, s * 0.5, c - s * 0.1, s * 0.35, c, s * 0.08);
      cairo_pattern_t* g = cairo_pattern_create_radial(c - s * 0.1, s * 0.55, 0, c, s * 0.6, s * 0.4);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.55);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      break;
    }
    case Texture::Puff:
      for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 0.42}, {-0.18, 0.08, 0.3}, {0.2, 0.1, 0.28}, {0.02, -0.2, 0.3}}) {
        glow(cr, c + dx * s, c + dy * s, r * s, pal::white, 0.7);
      }
      break;
  }
}

std::string pngBytes(Texture t, int pixels) {
  Canvas canvas(pixels, pixels, 1);
  drawTexture(canvas.cr(), t, pixels);
  cairo_surface_flush(canvas.surface());
  std::string bytes;
  cairo_surface_write_to_png_stream(
      canvas.surface(),
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

std::string gzip(const std::string& in) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, in.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::string base64(const std::string& in) {
  static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += k[(v >> s) & 63];
  }
  const size_t rest = in.size() - i;
  if (rest) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += k[(v >> 18) & 63];
    out += k[(v >> 12) & 63];
    out += rest == 2 ? k[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

struct Description {
  const char* file;
  Texture texture;
  std::map<std::string, double> values;
};

// What each effect looks like. Sizes and speeds are in the units of the system, which
// the scenes scale to the screen.
std::vector<Description> descriptions() {
  return {
      {"GhostParticale_By_Pale_Lantern.plist",
       Texture::Glow,
       {{"maxParticles", 36},
        {"particleLifespan", 4.5},
        {"particleLifespanVariance", 1.5},
        {"angle", 90},
        {"angleVariance", 35},
        {"speed", 22},
        {"speedVariance", 12},
        {"sourcePositionVariancex", 330},
        {"sourcePositionVariancey", 480},
        {"startParticleSize", 70},
        {"startParticleSizeVariance", 35},
        {"finishParticleSize", 24},
        {"startColorRed", 0.7},
        {"startColorGreen", 1},
        {"startColorBlue", 0.8},
        {"startColorAlpha", 0.45},
        {"startColorVarianceRed", 0.2},
        {"startColorVarianceBlue", 0.2},
        {"finishColorRed", 0.8},
        {"finishColorGreen", 0.7},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0},
        {"blendFuncDestination", 1}}},
      {"ToolCompleteParticle.plist",
       Texture::Star,
       {{"maxParticles", 70},
        {"duration", 0.35},
        {"particleLifespan", 1.1},
        {"particleLifespanVariance", 0.3},
        {"angle", 90},
        {"angleVariance", 180},
        {"speed", 300},
        {"speedVariance", 110},
        {"gravityy", -320},
        {"startParticleSize", 46},
        {"startParticleSizeVariance", 18},
        {"finishParticleSize", 8},
        {"rotationEnd", 360},
        {"rotationEndVariance", 180},
        {"startColorRed", 1},
        {"startColorGreen", 0.85},
        {"startColorBlue", 0.3},
        {"startColorVarianceGreen", 0.15},
        {"startColorVarianceBlue", 0.3},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.4},
        {"finishColorBlue", 0.8},
        {"finishColorAlpha", 0},
        {"blendFuncDestination", 1}}},
      {"PhaseCompleteParticle.plist",
       Texture::Star,
       {{"maxParticles", 220},
        {"duration", 1.2},
        {"particleLifespan", 2.6},
        {"particleLifespanVariance", 0.6},
        {"angle", 270},
        {"angleVariance", 35},
        {"speed", 420},
        {"speedVariance", 160},
        {"gravityy", -260},
        {"sourcePositionVariancex", 360},
        {"startParticleSize", 44},
        {"startParticleSizeVariance", 20},
        {"finishParticleSize", 20},
        {"rotationEnd", 540},
        {"rotationEndVariance", 360},
        {"startColorRed", 0.9},
        {"startColorGreen", 0.6},
        {"startColorBlue", 0.5},
        {"startColorVarianceRed", 0.1},
        {"startColorVarianceGreen", 0.4},
        {"startColorVarianceBlue", 0.5},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.9},
        {"finishColorBlue", 0.4},
        {"finishColorAlpha", 0.2}}},
      {"TapPartical.plist",
       Texture::Sparkle,
       {{"maxParticles", 18},
        {"duration", 0.15},
        {"particleLifespan", 0.55},
        {"particleLifespanVariance", 0.15},
        {"angle", 90},
        {"angleVariance", 180},
        {"speed", 130},
        {"speedVariance", 50},
        {"startParticleSize", 30},
        {"startParticleSizeVariance", 10},
        {"finishParticleSize", 4},
        {"startColorRed", 1},
        {"startColorGreen", 0.95},
        {"startColorBlue", 0.6},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.5},
        {"finishColorBlue", 0.9},
        {"finishColorAlpha", 0},
        {"blendFuncDestination", 1}}},
      {"shower_view1_particle.plist",
       Texture::Drop,
       {{"maxParticles", 160},
        {"particleLifespan", 0.8},
        {"particleLifespanVariance", 0.15},
        {"angle", 270},
        {"angleVariance", 11},
        {"speed", 520},
        {"speedVariance", 70},
        {"gravityy", -420},
        {"sourcePositionVariancex", 18},
        {"startParticleSize", 16},
        {"startParticleSizeVariance", 6},
        {"finishParticleSize", 10},
        {"startColorRed", 0.7},
        {"startColorGreen", 0.9},
        {"startColorBlue", 1},
        {"startColorAlpha", 0.9},
        {"finishColorRed", 0.6},
        {"finishColorGreen", 0.85},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0.1}}},
      // Falls from the shower head onto what it rinses, a hand's breadth below, and no further.
      {"shower2.plist",
       Texture::Drop,
       {{"maxParticles", 90},
        {"particleLifespan", 0.36},
        {"particleLifespanVariance", 0.08},
        {"angle", 270},
        {"angleVariance", 14},
        {"speed", 320},
        {"speedVariance", 50},
        {"gravityy", -300},
        {"sourcePositionVariancex", 20},
        {"startParticleSize", 40},
        {"startParticleSizeVariance", 10},
        {"finishParticleSize", 26},
        {"startColorRed", 0.5},
        {"startColorGreen", 0.82},
        {"startColorBlue", 1},
        {"startColorAlpha", 1},
        {"finishColorRed", 0.6},
        {"finishColorGreen", 0.88},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0.3}}},
      // The dryer's air: the stream takes a strand's turn (0 up), so it blows up, towards the hair.
      {"drier.plist",
       Texture::Puff,
       {{"maxParticles", 70},
        {"particleLifespan", 0.6},
        {"particleLifespanVariance", 0.15},
        {"angle", 90},
        {"angleVariance", 12},
        {"speed", 380},
        {"speedVariance", 60},
        {"startParticleSize", 30},
        {"startParticleSizeVariance", 8},
        {"finishParticleSize", 90},
        {"rotationEnd", 90},
        {"startColorRed", 0.85},
        {"startColorGreen", 0.97},
        {"startColorBlue", 1},
        {"startColorAlpha", 0.9},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.95},
        {"finishColorBlue", 0.85},
        {"finishColorAlpha", 0.05}}},
      {"magic.plist",
       Texture::Star,
       {{"maxParticles", 80},
        {"particleLifespan", 1.3},
        {"particleLifespanVariance", 0.3},
        {"emitterType", 1},
        {"angle", 0},
        {"angleVariance", 180},
        {"maxRadius", 90},
        {"maxRadiusVariance", 20},
        {"minRadius", 5},
        {"rotatePerSecond", 200},
        {"rotatePerSecondVariance", 40},
        {"startParticleSize", 28},
        {"startParticleSizeVariance", 10},
        {"finishParticleSize", 6},
        {"startColorRed", 0.75},
        {"startColorGreen", 0.45},
        {"startColorBlue", 1},
        {"startColorVarianceRed", 0.25},
        {"startColorVarianceGreen", 0.3},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.8},
        {"finishColorBlue", 0.4},
        {"finishColorAlpha", 0},
        {"blendFuncDestination", 1}}},
      {"pimple_parti.plist",
       Texture::Glow,
       {{"maxParticles", 26},
        {"duration", 0.2},
        {"particleLifespan", 0.5},
        {"particleLifespanVariance", 0.15},
        {"angle", 90},
        {"angleVariance", 180},
        {"speed", 160},
        {"speedVariance", 60},
        {"gravityy", -520},
        {"startParticleSize", 14},
        {"startParticleSizeVariance", 5},
        {"finishParticleSize", 3},
        {"startColorRed", 1},
        {"startColorGreen", 0.95},
        {"startColorBlue", 0.7},
        {"finishColorRed", 1},
        {"finishColorGreen", 1},
        {"finishColorBlue", 0.9},
        {"finishColorAlpha", 0}}},
      {"Steam.plist",
       Texture::Puff,
       {{"maxParticles", 50},
        {"particleLifespan", 2.6},
        {"particleLifespanVariance", 0.6},
        {"angle", 90},
        {"angleVariance", 14},
        {"speed", 60},
        {"speedVariance", 20},
        {"sourcePositionVariancex", 70},
        {"startParticleSize", 44},
        {"startParticleSizeVariance", 16},
        {"finishParticleSize", 130},
        {"rotationEnd", 120},
        {"rotationEndVariance", 60},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 1},
        {"startColorAlpha", 0.4},
        {"finishColorRed", 0.95},
        {"finishColorGreen", 0.95},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0}}},
      {"sparkleBg.plist",
       Texture::Sparkle,
       {{"maxParticles", 30},
        {"particleLifespan", 1.6},
        {"particleLifespanVariance", 0.6},
        {"sourcePositionVariancex", 380},
        {"sourcePositionVariancey", 500},
        {"startParticleSize", 34},
        {"startParticleSizeVariance", 16},
        {"finishParticleSize", 0},
        {"rotationEnd", 180},
        {"startColorRed", 1},
        {"startColorGreen", 0.95},
        {"startColorBlue", 0.75},
        {"startColorVarianceBlue", 0.25},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.7},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0.1},
        {"blendFuncDestination", 1}}},
  };
}

std::string plist(const Description& d, const std::string& textureName, const std::string& embedded) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  std::map<std::string, double> v = {{"duration", -1}, {"blendFuncSource", 770}, {"blendFuncDestination", 771}};
  for (const auto& [k, x] : d.values) v[k] = x;
  for (const auto& [k, x] : v) {
    const bool integer = k.rfind("blendFunc", 0) == 0;
    out << "\t<key>" << k << "</key>\n";
    if (integer) {
      out << "\t<integer>" << static_cast<long>(x) << "</integer>\n";
    } else {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", x);
      out << "\t<real>" << buf << "</real>\n";
    }
  }
  out << "\t<key>textureFileName</key>\n\t<string>" << textureName << "</string>\n";
  out << "\t<key>textureImageData</key>\n\t<string>" << embedded << "</string>\n";
  out << "</dict>\n</plist>\n";
  return out.str();
}

}  // namespace

std::vector<std::string> writeParticleDescriptions(const std::string& outDir, double density) {
  const char* names[] = {"glow", "star", "sparkle", "drop", "puff"};
  std::vector<std::string> written;
  for (const Description& d : descriptions()) {
    const int pixels = static_cast<int>(32 * density);
    const std::string textureName = std::string("particle_") + names[static_cast<int>(d.texture)] + ".png";
    const std::string text = plist(d, textureName, base64(gzip(pngBytes(d.texture, pixels))));
    const std::string path = outDir + "/" + d.file;
    std::ofstream(path + ".tmp", std::ios::binary) << text;
    std::rename((path + ".tmp").c_str(), path.c_str());
    written.push_back(d.file);
  }
  return written;
}

}  // namespace art
