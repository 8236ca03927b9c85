#include "girls/FaceCheck.h"

#include <cairo.h>

#include <string>
#include <vector>

#include "Draw.h"
#include "Pictures.h"
#include "girls/FaceGeometry.h"

namespace art {
namespace {

using girls::Pt;

// One sprite as a scene places it: picture, placement (its scales as factors of sx and sy),
// mirrored or not.
struct Sprite {
  std::string name;
  girls::Placement place;
  bool mirrored = false;
};

struct Panel {
  std::vector<Sprite> sprites;
  const girls::FaceLayout* layout;
  bool guides;
};

constexpr double kW = 320, kH = 568;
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

std::vector<Sprite> salon(int girl, const char* eyes, const char* brows, const char* lips) {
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

// The layer's y scale and offset (points): the salon hangs from the top at 84 % and 80 lower.
Pt screenPoint(const girls::FaceLayout& l, Pt design) {
  const double y = design.y * kSy;
  if (l.screenYScale == 1) return {design.x * kSx, kH - y};
  return {design.x * kSx, (kH - y) * l.screenYScale + 80};
}

void drawSprite(cairo_t* cr, const std::string& dir, double density, const girls::FaceLayout& l, const Sprite& s) {
  cairo_surface_t* img = cairo_image_surface_create_from_png((dir + "/" + s.name).c_str());
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    const Pt p = screenPoint(l, s.place.at);
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, (s.mirrored ? -1 : 1) * s.place.kx * kSx / density, s.place.ky * kSy * l.screenYScale / density);
    cairo_set_source_surface(cr, img, -w / 2, -h / 2);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(img);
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
                const std::string& out) {
  const int rows = int((panels.size() + columns - 1) / columns);
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kW * scale * columns), int(kCropH * scale * rows));
  cairo_t* cr = cairo_create(sheet);
  for (size_t i = 0; i < panels.size(); ++i) {
    const size_t row = i / columns, column = i % columns;
    cairo_save(cr);
    cairo_translate(cr, double(column) * kW * scale, double(row) * kCropH * scale);
    cairo_rectangle(cr, 0, 0, kW * scale, kCropH * scale);
    cairo_clip(cr);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, -kCropTop);
    draw::setColor(cr, hex(0x3b2f4a));
    cairo_paint(cr);
    for (const Sprite& s : panels[i].sprites) drawSprite(cr, dir, density, *panels[i].layout, s);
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
    const std::vector<Panel> panels{{salon(girl, "1", "Normal", "Normal"), &girls::kSalon, false},
                                    {salon(girl, "2", "Happy", "Happy"), &girls::kSalon, false},
                                    {salon(girl, "3", "Blow1", "Blow_1"), &girls::kSalon, false},
                                    {salon(girl, "1", "Sad", "Angry"), &girls::kSalon, true},
                                    {spa(girl, "1"), &girls::kSpa, false},
                                    {spa(girl, "2"), &girls::kSpa, true},
                                    {makeUp(girl), &girls::kMakeUp, false},
                                    {makeUp(girl), &girls::kMakeUp, true}};
    ok = writeSheet(dir, density, panels, 4, 1.5, outDir + "/faces-girl" + std::to_string(girl) + ".png") && ok;
    // Each scene once more, closer, to see the details.
    for (size_t i : {0, 4, 6}) {
      ok = writeSheet(dir, density, {panels[i]}, 1, 3,
                      outDir + "/faces-girl" + std::to_string(girl) + "-" + std::to_string(i) + ".png") &&
           ok;
    }
  }
  return ok;
}

}  // namespace art
