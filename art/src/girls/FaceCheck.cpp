#include "girls/FaceCheck.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/dressup/DressUpLayout.h"
#include "Classes/salon/HairStyleTable.h"
#include "Draw.h"
#include "PictureTable.h"
#include "Pictures.h"
#include "girls/FaceGeometry.h"
#include "girls/GirlLook.h"

namespace art {
namespace {

using girls::Pt;

// One sprite as a scene places it: picture, placement (its scales as factors of sx and sy),
// mirrored or not.
struct Sprite {
  std::string name;
  girls::Placement place;
  bool mirrored = false;
  double rotation = 0;        // degrees, clockwise
  double anchorY = 0.5;       // from the picture's bottom
  const Rgb* tint = nullptr;  // the scene's colour on a pale picture
};

struct Panel {
  std::vector<Sprite> sprites;
  const girls::FaceLayout* layout;
  bool guides;
  int girl = 0;
};

constexpr double kW = 320, kH = 568;
// Scenes whose sprites stand on the design canvas itself (no layer of their own).
constexpr girls::FaceLayout kFlat{};
constexpr double kCropTop = 120, kCropH = 360;  // the part of the screen with the face, points from the top

std::string n(const char* pattern, int girl) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, girl);
  return buf;
}

// The other activities' pictures over and under the face, where they have them.
constexpr girls::Placement kSalonBody{{384, 195}, 1, 1}, kSalonCape{{388, 163}, 1, 1};
constexpr girls::Placement kSpaTowel{{392, 739}, kS / kSx, kS / kSy};
constexpr girls::Placement kMakeUpHair{{322, 460}, 1, 0.8};

std::vector<Sprite> salonFace(int girl, const char* eyes, const char* brows, const char* lips);

// The salon's colours of the girls' hair, as the scene tints its pale strands.
const std::array<Rgb, 3> kSalonHair = [] {
  std::array<Rgb, 3> out{};
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = {salon::kHairColours[i].r / 255.0, salon::kHairColours[i].g / 255.0, salon::kHairColours[i].b / 255.0};
  return out;
}();

// The strands of her default style (back or front), as the salon grows and styles them: a
// strand leaning left mirrored, as the scene mirrors it, so that its tip falls away from the
// parting.
template <size_t N>
std::vector<Sprite> strands(const std::array<salon::StrandRow, N>& rows, int girl) {
  std::vector<Sprite> out;
  for (const salon::StrandRow& r : rows) {
    out.push_back({salon::kStrandImages[static_cast<size_t>(r.kind - 1)],
                   {{r.x, r.y}, 1, r.k},
                   std::fmod(r.rotation, 360.0f) > 180,
                   r.rotation,
                   salon::kStrandAnchor.y,
                   &kSalonHair[static_cast<size_t>(girl - 1)]});
  }
  return out;
}

std::vector<Sprite> salon(int girl, const char* eyes, const char* brows, const char* lips, bool hair = false) {
  std::vector<Sprite> v = hair ? strands(salon::kBackStyle, girl) : std::vector<Sprite>{};
  for (Sprite& s : salonFace(girl, eyes, brows, lips)) v.push_back(std::move(s));
  if (hair) {
    for (Sprite& s : strands(salon::kFrontStyle, girl)) v.push_back(std::move(s));
  }
  return v;
}

std::vector<Sprite> salonFace(int girl, const char* eyes, const char* brows, const char* lips) {
  namespace at = girls::salonSprites;
  return {{n("Character%d_Body.png", girl), kSalonBody},
          {"Playarea_salon_character_cloth.png", kSalonCape},
          {n("Character%d_Ear_L.png", girl), girls::kSalonEarL},
          {n("Character%d_Ear_R.png", girl), girls::kSalonEarR},
          {n("Character%d_Face.png", girl), at::kFace},
          {n("Character%d_Nose.png", girl), at::kNose},
          {std::string("Character1_Lips_") + lips + ".png", at::kLips},
          {n("Character%d_WhitePart_L.png", girl), at::kWhiteL},
          {n("Character%d_WhitePart_R.png", girl), at::kWhiteR},
          {"Character1_EyeBall_L.png", at::kEyeBallL},
          {"Character1_EyeBall_R.png", at::kEyeBallR},
          {n("Character%d_Eyes_", girl) + eyes + ".png", girls::kSalonLids},
          {std::string("Character1_EyeBrow_L_") + brows + ".png", at::kBrowL},
          {std::string("Character1_EyeBrow_R_") + brows + ".png", at::kBrowR}};
}

std::vector<Sprite> spa(int girl, const char* eyes) {
  namespace at = girls::spaSprites;
  std::vector<Sprite> v{{"character_eye-back.png", at::kEyeSockets},
                        {"character_eyeBall_default.png", at::kEyeBallL},
                        {"character_eyeBall_default.png", at::kEyeBallR},
                        {n("P3_character%d.png", girl), girls::kSpaFacePicture},
                        {n("Character%d_Eyes_", girl) + eyes + ".png", girls::kSpaLids}};
  for (int i = 0; i < 8; ++i) {
    const std::string hair = "character_eyeBrow_Hair" + std::to_string(i + 1) + ".png";
    v.push_back({hair, {at::kBrowHairsR[i], 1, 1}});
    v.push_back({hair, {at::kBrowHairsL[i], 1, 1}, true});
  }
  v.push_back({"character_eye-bro.png", at::kBrows});
  v.push_back({"Spa_towel.png", kSpaTowel});
  v.push_back({n("Character%d_Ear_R.png", girl), girls::kSpaEarR});
  v.push_back({n("Character%d_Ear_L.png", girl), girls::kSpaEarL});
  v.push_back({"character_lips.png", at::kLips});
  v.push_back({"character_teeth.png", at::kTeeth});
  return v;
}

std::vector<Sprite> makeUp(int girl) {
  namespace at = girls::makeUpSprites;
  return {{"P3_eye-WhitePart.png", at::kWhites},
          {"makeup_eyeball_0.png", at::kEyeBallR},
          {"makeup_eyeball_0.png", at::kEyeBallL},
          {n("P3_character%d.png", girl), girls::kMakeUpFacePicture},
          {"P3_eye-line.png", at::kEyeLine},
          {"makeup_lips_1.png", at::kLips},
          {"P3_teeth.png", at::kTeeth},
          {"P3_eye-bro.png", at::kBrows},
          {"eye-change.png", at::kLashes},
          {"makeup_Hair1.png", kMakeUpHair},
          {n("Character%d_Ear_R.png", girl), girls::kMakeUpEarR},
          {n("Character%d_Ear_L.png", girl), girls::kMakeUpEarL}};
}

// The character selection: her picture on the stage as the scene places it.
std::vector<Sprite> menu(int girl) {
  return {{"Character_bg_i-phone.png", {{384, 512}, 1 / kSx, 1 / kSy}},
          {n("Character_girl%d.png", girl), {{384, 600}, kS / kSx, kS / kSy}}};
}

// The dress-up room: the body and its parts and plain outfits as the room stacks them, each
// child at its body point (body points shown at S).
std::vector<Sprite> dressUp(int girl) {
  namespace du = ::dressup;
  const double kx = kS / kSx, ky = kS / kSy;
  auto at = [&](du::Point b, double k = 1) {
    return girls::Placement{
        {du::kBodyAt.x + (b.x - du::kBodyW / 2) * kx, du::kBodyAt.y + (b.y - du::kBodyH / 2) * ky}, kx * k, ky * k};
  };
  static const std::array<Rgb, 4> tints = [] {
    std::array<Rgb, 4> out{};
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = {du::kHairTint[i].r / 255.0, du::kHairTint[i].g / 255.0, du::kHairTint[i].b / 255.0};
    return out;
  }();
  auto outfit = [&](int c) {
    Sprite s{du::pictureName(du::kOutfitPicture, c, 0), at(du::kCategories[c].layer)};
    if (c == du::kHairCategory) s.tint = &tints[static_cast<size_t>(girl)];  // her own hair takes her colour
    return s;
  };
  const std::string eyeBall = du::pictureName(du::kMakeUpPicture, du::kEyeBallLayer, 0);
  return {{du::kEyeBackPicture, at(du::kEyeBack.at)},
          {du::pictureName(du::kBodyPicture, girl), at({du::kBodyW / 2, du::kBodyH / 2})},
          {eyeBall, at(du::kEyeBallLeft.at, du::kEyeBallScale)},
          {eyeBall, at(du::kEyeBallRight.at, du::kEyeBallScale), true},
          {du::pictureName(du::kFacePicture, girl), at(du::kFace.at)},
          outfit(2),
          outfit(6),
          {du::pictureName(du::kMakeUpPicture, du::kLipsLayer, 0), at(du::kLips.at)},
          {du::kTeethPicture, at(du::kTeeth.at)},
          {du::pictureName(du::kMakeUpPicture, du::kBlushLayer, 0), at(du::kBlush.at)},
          {du::kEyeLinePicture, at(du::kEyeLine.at)},
          outfit(1),
          outfit(3),
          {du::kEyeBrowPicture, at(du::kEyeBrows.at)},
          {du::pictureName(du::kEarLeftPicture, girl), at(du::kEarLeft.at)},
          {du::pictureName(du::kEarRightPicture, girl), at(du::kEarRight.at)},
          outfit(4),
          outfit(5)};
}

// The layer's y scale and offset (points): the salon hangs from the top at 84 % and 80 lower.
Pt screenPoint(const girls::FaceLayout& l, Pt design) {
  const double y = design.y * kSy;
  if (l.screenYScale == 1) return {design.x * kSx, kH - y};
  return {design.x * kSx, (kH - y) * l.screenYScale + 80};
}

// The pixels per point of a picture, from the table the pipeline writes beside the pictures.
std::optional<std::pair<double, double>> pixelsPerPoint(const std::string& dir, const std::string& name) {
  static std::map<std::string, std::pair<double, double>> table;
  static std::string loaded;
  if (loaded != dir) {
    loaded = dir;
    table = readDensities(dir);
  }
  const auto it = table.find(name);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

// The picture the game shows for the girl: her own version where there is one (as the game's
// lookup does), else the shared one.
std::string shown(const std::string& dir, const std::string& name, int girl) {
  if (girl < 1) return name;
  const std::string own = ownPictureName(name, girl);
  return std::filesystem::exists(dir + "/" + own) ? own : name;
}

// The picture's pixels, read once per run (the salon shows each strand picture hundreds of
// times), and tinted by the scene's colour where it has one, keeping its own transparency.
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
cairo_surface_t* picture(const std::string& path, const Rgb* tint) {
  static std::map<std::pair<std::string, const Rgb*>, SurfacePtr> cache;
  const auto key = std::make_pair(path, tint);
  if (const auto it = cache.find(key); it != cache.end()) return it->second.get();
  SurfacePtr img(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
  if (tint && cairo_surface_status(img.get()) == CAIRO_STATUS_SUCCESS &&
      cairo_image_surface_get_format(img.get()) == CAIRO_FORMAT_ARGB32) {
    // Each colour times the tint and the cover untouched, as a sprite's colour tints it (a
    // blend operator would thicken the faint parts, the strands' roots among them).
    cairo_surface_flush(img.get());
    unsigned char* data = cairo_image_surface_get_data(img.get());
    const int stride = cairo_image_surface_get_stride(img.get());
    const double k[3] = {tint->b, tint->g, tint->r};  // the bytes of a pixel: blue, green, red, alpha
    for (int y = 0; y < cairo_image_surface_get_height(img.get()); ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < cairo_image_surface_get_width(img.get()); ++x) {
        uint32_t p = row[x];
        uint32_t out = p & 0xff000000u;
        for (int c = 0; c < 3; ++c) {
          const double v = ((p >> (8 * c)) & 0xffu) * k[c];
          out |= static_cast<uint32_t>(v + 0.5) << (8 * c);
        }
        row[x] = out;
      }
    }
    cairo_surface_mark_dirty(img.get());
  }
  return cache.emplace(key, std::move(img)).first->second.get();
}

void drawSprite(cairo_t* cr, const std::string& dir, double density, const girls::FaceLayout& l, const Sprite& s,
                int girl) {
  const std::string name = shown(dir, s.name, girl);
  cairo_surface_t* img = picture(dir + "/" + name, s.tint);
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) return;
  const Pt p = screenPoint(l, s.place.at);
  const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  // Pixels per picture point, as the table beside the pictures gives them (a hand-made
  // picture missing from it is taken at the density asked for).
  const auto ppp = pixelsPerPoint(dir, name);
  const double px = ppp ? ppp->first : density, py = ppp ? ppp->second : density;
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_scale(cr, 1, l.screenYScale);
  cairo_rotate(cr, s.rotation * 3.14159265358979 / 180);
  cairo_scale(cr, (s.mirrored ? -1 : 1) * s.place.kx * kSx / px, s.place.ky * kSy / py);
  cairo_set_source_surface(cr, img, -w / 2, -h * (1 - s.anchorY));
  cairo_paint(cr);
  cairo_restore(cr);
}

void drawGuides(cairo_t* cr, const girls::FaceLayout& l) {
  auto P = [&](Pt p) { return screenPoint(l, p); };
  draw::setColor(cr, hex(0x00e5ff), 0.9);
  cairo_set_line_width(cr, 0.6);
  for (int i = 0; i < girls::kOutlinePoints; ++i) {
    const Pt a = P(l.outline[i]);
    cairo_line_to(cr, a.x, a.y);
  }
  cairo_close_path(cr);
  cairo_stroke(cr);
  auto oval = [&](const girls::Oval& o) {
    const Pt c = P(o.c);
    draw::ellipse(cr, c.x, c.y, o.rx * kSx, o.ry * kSy * l.screenYScale);
    cairo_stroke(cr);
  };
  for (const auto& o : {l.eyeL, l.eyeR, l.cheekL, l.cheekR, l.face}) oval(o);
  auto dot = [&](Pt p) {
    const Pt q = P(p);
    cairo_arc(cr, q.x, q.y, 1.6, 0, 7);
    cairo_fill(cr);
  };
  for (const Pt& p :
       {l.browL, l.browR, l.nose, l.mouth, l.lobeL, l.lobeR, l.chin, l.templeL, l.templeR, l.earL, l.earR})
    dot(p);
  const Pt m = P(l.mouth);
  cairo_rectangle(cr, m.x - l.mouthHalfWidth * kSx, m.y - l.mouthHalfHeight * kSy * l.screenYScale,
                  2 * l.mouthHalfWidth * kSx, 2 * l.mouthHalfHeight * kSy * l.screenYScale);
  const double top = P({0, l.headTop}).y, hair = P({0, l.hairline}).y;
  cairo_move_to(cr, m.x - 60, top);
  cairo_line_to(cr, m.x + 60, top);
  cairo_move_to(cr, m.x - 60, hair);
  cairo_line_to(cr, m.x + 60, hair);
  cairo_stroke(cr);
}

bool writeSheet(const std::string& dir, double density, const std::vector<Panel>& panels, int columns, double scale,
                const std::string& out, double cropTop = kCropTop, double cropH = kCropH) {
  const int rows = int((panels.size() + columns - 1) / columns);
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kW * scale * columns), int(cropH * scale * rows));
  cairo_t* cr = cairo_create(sheet);
  for (size_t i = 0; i < panels.size(); ++i) {
    const size_t row = i / columns, column = i % columns;
    cairo_save(cr);
    cairo_translate(cr, double(column) * kW * scale, double(row) * cropH * scale);
    cairo_rectangle(cr, 0, 0, kW * scale, cropH * scale);
    cairo_clip(cr);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, -cropTop);
    draw::setColor(cr, hex(0x3b2f4a));
    cairo_paint(cr);
    for (const Sprite& s : panels[i].sprites) drawSprite(cr, dir, density, *panels[i].layout, s, panels[i].girl);
    if (panels[i].guides) drawGuides(cr, *panels[i].layout);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace

bool writeFaceChecks(const std::string& dir, double density, const std::string& outDir) {
  bool ok = true;
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    const std::vector<Panel> panels{{salon(girl, "1", "Normal", "Normal"), &girls::kSalon, false, girl},
                                    {salon(girl, "2", "Happy", "Happy"), &girls::kSalon, false, girl},
                                    {salon(girl, "3", "Blow1", "Blow_1"), &girls::kSalon, false, girl},
                                    {salon(girl, "1", "Sad", "Angry"), &girls::kSalon, true, girl},
                                    {spa(girl, "1"), &girls::kSpa, false, girl},
                                    {spa(girl, "2"), &girls::kSpa, true, girl},
                                    {makeUp(girl), &girls::kMakeUp, false, girl},
                                    {makeUp(girl), &girls::kMakeUp, true, girl}};
    ok = writeSheet(dir, density, panels, 4, 1.5, outDir + "/faces-girl" + std::to_string(girl) + ".png") && ok;
    // Each scene once more, closer, to see the details.
    for (size_t i : {0, 4, 6}) {
      ok = writeSheet(dir, density, {panels[i]}, 1, 3,
                      outDir + "/faces-girl" + std::to_string(girl) + "-" + std::to_string(i) + ".png") &&
           ok;
    }
  }
  // Every girl in every scene, the whole screen: the character selection, the salon, the spa,
  // the make-up table and the dress-up room.
  std::vector<Panel> all;
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    all.push_back({menu(girl), &kFlat, false, girl});
    all.push_back({salon(girl, "1", "Normal", "Normal", true), &girls::kSalon, false, girl});
    all.push_back({spa(girl, "1"), &girls::kSpa, false, girl});
    all.push_back({makeUp(girl), &girls::kMakeUp, false, girl});
    all.push_back({dressUp(girl), &kFlat, false, girl});
  }
  ok = writeSheet(dir, density, all, 5, 1, outDir + "/girls.png", 0, kH) && ok;
  return ok;
}

}  // namespace art
