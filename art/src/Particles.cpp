/*
 * Turns the text descriptions in a folder into particle plists that carry their texture inside
 * them. For each .txt file, readDescription parses and checks the values, pngBytes renders the
 * texture it names, gzip and base64 pack that image into text, and plist writes it all out as XML.
 * A description that fails to parse is reported and skipped, and the others still go through.
 */
#include "Particles.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "Canvas.h"
#include "Draw.h"

namespace art {
namespace {

using namespace draw;
namespace fs = std::filesystem;
constexpr double kPi = 3.14159265358979323846;

// The order matters: writeParticleDescriptions uses the value as an index into its list of names,
// so a new texture has to take the same place there. It also needs an entry in kTextures and a
// case in drawTexture.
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
      // The round part of the drop: the lower half of a circle centred at 0.66 s, reaching down to
      // 0.98 s. It begins where the right curve ends and stops where the left one starts, so the
      // outline has no corner lines.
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
      // Offsets and radii are shares of s, chosen so that no puff passes the edge: the top one
      // reaches 0.2 + 0.3 = 0.5 above the centre, just half the texture.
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
        // cairo delivers the PNG in pieces, so each is appended. The lambda captures nothing, as a
        // C callback requires, and gets the string through closure.
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

std::string gzip(const std::string& in) {
  z_stream z{};
  // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
  // own.
  deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the largest possible result, so the single deflate call with Z_FINISH has
  // room to finish. The string is cut to the real length afterwards.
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
    // The casts matter: a plain char above 127 may be negative, and its sign bits would spoil the
    // other bytes of the group. Three bytes become four characters, so "Man" gives "TWFu".
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += k[(v >> s) & 63];
  }
  const size_t rest = in.size() - i;
  // One or two bytes left over are padded to a group of four: "M" gives "TQ==" and "Ma" gives
  // "TWE=".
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
  std::string file;
  // Has no default; it is set once readDescription has met a texture line, and without one that
  // function returns false.
  Texture texture;
  std::map<std::string, double> values;
};

// One description file of the art's particles folder: "texture NAME", then "key number"
// lines ("#" starts a comment). False, with the reason, for anything else.
bool readDescription(const fs::path& path, Description& out, std::string& error) {
  static const std::map<std::string, Texture> kTextures = {{"glow", Texture::Glow},
                                                           {"star", Texture::Star},
                                                           {"sparkle", Texture::Sparkle},
                                                           {"drop", Texture::Drop},
                                                           {"puff", Texture::Puff}};
  std::ifstream in(path);
  if (!in) {
    error = "cannot read it";
    return false;
  }
  out.file = path.stem().string() + ".plist";
  bool textured = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // With no "#" in the line, find returns npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string key, value, extra;
    if (!(words >> key)) continue;
    if (!(words >> value) || (words >> extra)) {
      error = "line " + std::to_string(number) + ": expected a key and one value";
      return false;
    }
    if (key == "texture") {
      const auto t = kTextures.find(value);
      if (t == kTextures.end()) {
        error = "line " + std::to_string(number) + ": no texture " + value;
        return false;
      }
      out.texture = t->second;
      textured = true;
      continue;
    }
    char* end = nullptr;
    const double x = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it can't use, so end must have reached the end of the
    // value: "1.5x" is refused. Infinity and NaN parse but are refused too.
    if (end == value.c_str() || *end != '\0' || !std::isfinite(x)) {
      error = "line " + std::to_string(number) + ": " + value + " is not a number";
      return false;
    }
    // A key given twice keeps its last value.
    out.values[key] = x;
  }
  if (!textured) error = "no texture line";
  return textured;
}

std::string plist(const Description& d, const std::string& textureName, const std::string& embedded) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  // Defaults that the description may override. Merging through a map writes each key once and in
  // sorted order, whatever the order in the source.
  std::map<std::string, double> v = {{"duration", -1}, {"blendFuncSource", 770}, {"blendFuncDestination", 771}};
  for (const auto& [k, x] : d.values) v[k] = x;
  for (const auto& [k, x] : v) {
    const bool integer = k.rfind("blendFunc", 0) == 0;
    out << "\t<key>" << k << "</key>\n";
    if (integer) {
      out << "\t<integer>" << static_cast<long>(x) << "</integer>\n";
    } else {
      char buf[32];
      // Keeps six significant digits, so 0.1234567 is written as 0.123457.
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

// Returns the names of the plists, without outDir. failed is set on an error but not cleared here,
// so the caller has to start it at false.
std::vector<std::string> writeParticleDescriptions(const std::string& outDir, double density,
                                                   const std::string& sourceDir, bool& failed) {
  const char* names[] = {"glow", "star", "sparkle", "drop", "puff"};
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(sourceDir)) {
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  }
  // A directory is listed in no particular order; sorting makes the result the same from run to
  // run.
  std::sort(sources.begin(), sources.end());
  std::vector<std::string> written;
  for (const fs::path& source : sources) {
    Description d;
    std::string error;
    if (!readDescription(source, d, error)) {
      std::fprintf(stderr, "artgen: %s: %s\n", source.string().c_str(), error.c_str());
      failed = true;
      continue;
    }
    // The texture's side grows with the density, with fractions cut off: 1.5 gives 48 pixels.
    const int pixels = static_cast<int>(32 * density);
    const std::string textureName = std::string("particle_") + names[static_cast<int>(d.texture)] + ".png";
    const std::string text = plist(d, textureName, base64(gzip(pngBytes(d.texture, pixels))));
    const std::string path = outDir + "/" + d.file;
    // The unnamed stream closes at the end of this statement, so the text is flushed before the
    // rename. Writing beside the target first keeps a half-written plist from appearing under the
    // final name.
    std::ofstream(path + ".tmp", std::ios::binary) << text;
    std::rename((path + ".tmp").c_str(), path.c_str());
    written.push_back(d.file);
  }
  return written;
}

}  // namespace art
