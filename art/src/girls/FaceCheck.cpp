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

// One sprite as a scene places it: picture, design position, scales (factors of sx and sy,
// or of S), mirrored or not.
struct Sprite {
  std::string name;
  Pt at;
  double scaleX, scaleY;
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

std::vector<Sprite> salon(int girl, const char* eyes, const char* brows, const char* lips) {
  const double s = 1;  // the salon's sprites are all at (sx, sy)
  return {{n("Character%d_Body.png", girl), {384, 195}, s, s},
          {"Playarea_salon_character_cloth.png", {388, 163}, s, s},
          {n("Character%d_Ear_L.png", girl), {188, 581}, s, s},
          {n("Character%d_Ear_R.png", girl), {576, 581}, s, s},
          {n("Character%d_Face.png", girl), {393, 597}, s, s},
          {n("Character%d_Nose.png", girl), {384, 565}, s, s},
          {std::string("Character1_Lips_") + lips + ".png", {384, 425}, s, s},
          {n("Character%d_WhitePart_L.png", girl), {283, 590}, s, s},
          {n("Character%d_WhitePart_R.png", girl), {483, 590}, s, s},
          {"Character1_EyeBall_L.png", {284, 583}, s, s},
          {"Character1_EyeBall_R.png", {485, 583}, s, s},
          {n("Character%d_Eyes_", girl) + eyes + ".png", {386, 589}, s, s},
          {std::string("Character1_EyeBrow_L_") + brows + ".png", {289, 637}, s, s},
          {std::string("Character1_EyeBrow_R_") + brows + ".png", {489, 637}, s, s}};
}

std::vector<Sprite> spa(int girl, const char* eyes) {
  const double S = kS / kSx, Sy = kS / kSy;  // S as factors of sx and sy
  std::vector<Sprite> v{{"character_eye-back.png", {390, 536}, S, Sy},
                        {"character_eyeBall_default.png", {280, 538}, 0.85 * S, 0.85 * Sy},
                        {"character_eyeBall_default.png", {505, 538}, 0.85 * S, 0.85 * Sy},
                        {n("P3_character%d.png", girl), {396, 397}, S, 0.85},
                        {n("Character%d_Eyes_", girl) + eyes + ".png", {390, 538}, S, 0.85}};
  const Pt left[8] = {{330, 606}, {315, 600}, {285, 611}, {267, 615}, {325, 577}, {304, 583}, {284, 586}, {266, 587}};
  for (int i = 0; i < 8; ++i) {
    v.push_back({"character_eyeBrow_Hair" + std::to_string(i + 1) + ".png", girls::kSpaBrowHairsR[i], 1, 1});
    v.push_back({"character_eyeBrow_Hair" + std::to_string(i + 1) + ".png", left[i], 1, 1, true});
  }
  v.push_back({"character_eye-bro.png", {395, 590}, 1.1, 1});
  v.push_back({"Spa_towel.png", {392, 739}, S, Sy});
  v.push_back({n("Character%d_Ear_R.png", girl), {617, 546}, 1, 0.85});
  v.push_back({n("Character%d_Ear_L.png", girl), {166, 546}, 1, 0.85});
  v.push_back({"character_lips.png", {389, 395}, 1, 1});
  v.push_back({"character_teeth.png", {389, 395}, 1, 1});
  return v;
}

std::vector<Sprite> makeUp(int girl) {
  return {{"P3_eye-WhitePart.png", {335, 565}, 1, 0.85},
          {"makeup_eyeball_0.png", {436, 565}, 0.8, 0.8},
          {"makeup_eyeball_0.png", {236, 565}, 0.8, 0.8},
          {n("P3_character%d.png", girl), {341, 437}, 1, 0.8},
          {"P3_eye-line.png", {335, 563}, 1, 0.8},
          {"makeup_lips_1.png", {336, 440}, 1, 0.8},
          {"P3_teeth.png", {338, 439}, 1, 0.8},
          {"P3_eye-bro.png", {340, 614}, 1, 0.8},
          {"eye-change.png", {335, 575}, 1, 0.8},
          {"makeup_Hair1.png", {322, 460}, 1, 0.8},
          {n("Character%d_Ear_R.png", girl), {533, 560}, 1, 0.8},
          {n("Character%d_Ear_L.png", girl), {143, 560}, 1, 0.8}};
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
    const Pt p = screenPoint(l, s.at);
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, (s.mirrored ? -1 : 1) * s.scaleX * kSx / density, s.scaleY * kSy * l.screenYScale / density);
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
    cairo_save(cr);
    cairo_translate(cr, (i % columns) * kW * scale, (i / columns) * kCropH * scale);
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
