// The salon's face: a bald head (the salon lays its strands of hair over it) and the parts
// stacked on it, which change with the girl's expressions.

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "Draw.h"
#include "Girl.h"
#include "girls/FaceFrame.h"
#include "girls/FaceParts.h"
#include "girls/FacePictures.h"

namespace art {
namespace {

using face::Expression;
using girls::kSalon;
using girls::Pt;

constexpr double kLine = 2.6;

// A salon sprite (all are shown at sx, sy) in the salon layer; the canvas in design units.
FaceFrame salonFrame(const girls::Placement& p, double wDesign, double hDesign) {
  return {p, kSalon.screenYScale, wDesign * kSx, hDesign * kSy * kSalon.screenYScale};
}

// The lids are shown in the salon and in the spa; drawn in the spa's view of them.
FaceFrame lidFrame() {
  const girls::Placement& p = girls::kSpaLids;
  return {p, 1, 330 * p.kx * kSx, 130 * p.ky * kSy};
}

std::string girlName(int girl, const char* part) { return "Character" + std::to_string(girl) + "_" + part; }

void addLids(Pictures& out, int girl) {
  const Rgb skin = girlLook(girl).skin;
  const FaceFrame f = lidFrame();
  auto both = [f](auto drawEye) {
    return [f, drawEye](cairo_t* cr, const FaceFrame&) {
      const double r = girls::kLidEyeRadius;
      drawEye(cr, face::localOval(f, {girls::kLidEyeL, r, r}), true);
      drawEye(cr, face::localOval(f, {girls::kLidEyeR, r, r}), false);
    };
  };
  out.push_back(f.picture(girlName(girl, "Eyes_1.png"), both([](cairo_t* cr, const face::Oval& e, bool left) {
                            face::lidLine(cr, e, left, kLine * 1.1, true);
                          })));
  out.push_back(f.picture(girlName(girl, "Eyes_2.png"), both([skin](cairo_t* cr, const face::Oval& e, bool left) {
                            face::closedLid(cr, e, skin, left, kLine);
                          })));
  out.push_back(f.picture(girlName(girl, "Eyes_3.png"), both([skin](cairo_t* cr, const face::Oval& e, bool left) {
                            face::squintLid(cr, e, skin, left, false, kLine);
                          })));
  out.push_back(f.picture(girlName(girl, "Eyes_4.png"), both([skin](cairo_t* cr, const face::Oval& e, bool left) {
                            face::squintLid(cr, e, skin, left, true, kLine);
                          })));
}

// Her scalp above the hairline in the colour of her hair's roots, so that washed, cut or
// shaved hair shows her colour, never a bare dome. Its edge runs a little below the strands'
// roots, which fade into it, so that the hairline is one smooth curve, not a row of steps.
void scalp(cairo_t* cr, const FaceFrame& f, const girls::FaceLayout& d, Rgb hair) {
  cairo_save(cr);
  face::smoothClosed(cr, d.outline);
  cairo_clip(cr);
  const double cx = d.face.c.x, top = d.headTop - 40, drop = f.lenY(14);
  const Pt l{d.templeL.x, d.templeL.y + drop}, r{d.templeR.x, d.templeR.y + drop};
  const double line = d.hairline + drop;
  auto edge = [&] {
    cairo_move_to(cr, l.x - 60, l.y + 14);
    cairo_line_to(cr, l.x, l.y);
    cairo_curve_to(cr, l.x + 30, line + 4, cx - 60, line, cx, line);
    cairo_curve_to(cr, cx + 60, line, r.x - 30, line + 4, r.x, r.y);
    cairo_line_to(cr, r.x + 60, r.y + 14);
  };
  auto region = [&] {
    cairo_new_path(cr);
    edge();
    cairo_line_to(cr, r.x + 60, top);
    cairo_line_to(cr, l.x - 60, top);
    cairo_close_path(cr);
  };
  const Rgb root = hair.mix(pal::white, 0.1).darker(0.28);
  // A soft edge: the colour thins out over a few points of forehead.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& [width, alpha] : {std::pair{f.lenY(9), 0.25}, std::pair{f.lenY(5), 0.45}}) {
    cairo_new_path(cr);
    edge();
    draw::setColor(cr, root, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  region();
  draw::setColor(cr, root);
  cairo_fill(cr);
  // Short hair combed back from the hairline, a shade lighter and darker.
  region();
  cairo_clip(cr);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 40; ++i) {
    const double u = (i + 0.5) / 40, x = l.x + (r.x - l.x) * u;
    const double y0 = line + (l.y - line) * std::pow(2 * u - 1, 2) - 2;
    draw::setColor(cr, i % 2 ? hair.darker(0.45) : hair.lighter(0.05), 0.6);
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x + (u - 0.5) * 20, y0 - 30, x + (u - 0.5) * 40, y0 - 60, x + (u - 0.5) * 50, top);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The zombie's bolts, standing out either side of her neck just under the jaw: the cape's collar
// hides the neck itself in the salon.
void neckBolts(cairo_t* cr, const FaceFrame& f) {
  for (const double side : {-1.0, 1.0}) {
    const Pt c = f.scene({kSalon.chin.x + side * 50, kSalon.chin.y - 8});
    cairo_new_path(cr);
    draw::roundRect(cr, c.x - f.lenX(16), c.y - f.lenY(9), f.lenX(32), f.lenY(18), f.lenX(4));
    draw::fillOutlined(cr, pal::stone, kLine);
  }
}

void addGirl(Pictures& out, int girl) {
  out.push_back(salonFrame(girls::salonSprites::kFace, 400, 540)
                    .picture(girlName(girl, "Face.png"), [girl](cairo_t* cr, const FaceFrame& f) {
                      const girls::FaceLayout d = face::drawingLayout(f, kSalon, false);
                      if (girlLook(girl).neckBolts) neckBolts(cr, f);
                      face::head(cr, d, girl, kLine * 1.3);
                      scalp(cr, f, d, girlLook(girl).hair);
                    }));
  const FaceFrame ear{girls::kSpaEarR, 1, 2 * (girls::kEarRoot + 4) * kSx,
                      2 * (girls::kEarUp + 6) * girls::kSpaEarR.ky * kSy};
  out.push_back(ear.picture(girlName(girl, "Ear_L.png"),
                            [girl](cairo_t* cr, const FaceFrame& f) { face::ear(cr, f, girl, true); }));
  out.push_back(ear.picture(girlName(girl, "Ear_R.png"),
                            [girl](cairo_t* cr, const FaceFrame& f) { face::ear(cr, f, girl, false); }));
  out.push_back(salonFrame(girls::salonSprites::kNose, 60, 160)
                    .picture(girlName(girl, "Nose.png"), [girl](cairo_t* cr, const FaceFrame& f) {
                      const Pt n = f.scene(kSalon.nose);
                      face::nose(cr, n.x, n.y, f.lenX(girl == 3 ? 16 : 22), girl, kLine);
                    }));
  out.push_back(salonFrame(girls::salonSprites::kWhiteL, 110, 110)
                    .picture(girlName(girl, "WhitePart_L.png"), [](cairo_t* cr, const FaceFrame& f) {
                      face::eyeWhite(cr, face::sceneOval(f, kSalon.eyeL), kLine * 0.8);
                    }));
  out.push_back(salonFrame(girls::salonSprites::kWhiteR, 110, 110)
                    .picture(girlName(girl, "WhitePart_R.png"), [](cairo_t* cr, const FaceFrame& f) {
                      face::eyeWhite(cr, face::sceneOval(f, kSalon.eyeR), kLine * 0.8);
                    }));
  addLids(out, girl);
}

// The expression parts are the same for every girl.
void addExpressions(Pictures& out) {
  const std::array<std::pair<Expression, const char*>, 6> brows{{{Expression::Normal, "Normal"},
                                                                 {Expression::Happy, "Happy"},
                                                                 {Expression::Sad, "Sad"},
                                                                 {Expression::Angry, "Angry"},
                                                                 {Expression::Blow1, "Blow1"},
                                                                 {Expression::Blow2, "Blow2"}}};
  for (const auto& [e, name] : brows) {
    const Expression ex = e;
    out.push_back(
        salonFrame(girls::salonSprites::kBrowL, 110, 120)
            .picture(std::string("Character1_EyeBrow_L_") + name + ".png", [ex](cairo_t* cr, const FaceFrame& f) {
              const Pt b = f.scene(kSalon.browL);
              face::brow(cr, b.x, b.y, f.lenX(kSalon.browHalfWidth), 4.4, ex, true);
            }));
    out.push_back(
        salonFrame(girls::salonSprites::kBrowR, 110, 120)
            .picture(std::string("Character1_EyeBrow_R_") + name + ".png", [ex](cairo_t* cr, const FaceFrame& f) {
              const Pt b = f.scene(kSalon.browR);
              face::brow(cr, b.x, b.y, f.lenX(kSalon.browHalfWidth), 4.4, ex, false);
            }));
  }
  const std::array<std::pair<Expression, const char*>, 6> lips{{{Expression::Normal, "Normal"},
                                                                {Expression::Happy, "Happy"},
                                                                {Expression::Sad, "Sad"},
                                                                {Expression::Angry, "Angry"},
                                                                {Expression::Blow1, "Blow_1"},
                                                                {Expression::Blow2, "Blow_2"}}};
  // The shared lips show fangs; the zombie has her own, with her one square tooth.
  for (const auto& [e, name] : lips) {
    const Expression ex = e;
    const std::string shared = std::string("Character1_Lips_") + name + ".png";
    for (const bool withFangs : {true, false}) {
      if (!withFangs && ex != Expression::Normal && ex != Expression::Happy) continue;
      out.push_back(salonFrame(girls::salonSprites::kLips, 110, 100)
                        .picture(withFangs ? shared : ownPictureName(shared, 2),
                                 [ex, withFangs](cairo_t* cr, const FaceFrame& f) {
                                   const Pt m = f.scene(kSalon.mouth);
                                   const double hw = f.lenX(kSalon.mouthHalfWidth), hh = f.lenY(kSalon.mouthHalfHeight);
                                   face::lips(cr, m.x, m.y, hw, hh, ex, kLine * 0.8, face::kLipColor, withFangs);
                                   // The spa and the make-up table show her teeth with her closed lips too.
                                   if (ex == Expression::Normal)
                                     face::teethUnderLips(cr, m.x, m.y, hw, hh, kLine * 0.5, withFangs);
                                 }));
    }
  }
  // The eyeballs' sprites rest a little off the eyes' centres; the irises are drawn on them:
  // the shared pictures in the plain violet, each girl's own in her colour.
  for (int girl = 0; girl <= girls::kGirls; ++girl) {
    const Rgb iris = girl ? girlLook(girl).eyes : face::kIrisColor;
    for (const bool left : {true, false}) {
      const std::string shared = left ? "Character1_EyeBall_L.png" : "Character1_EyeBall_R.png";
      out.push_back(
          salonFrame(left ? girls::salonSprites::kEyeBallL : girls::salonSprites::kEyeBallR, 90, 90)
              .picture(girl ? ownPictureName(shared, girl) : shared, [iris, left](cairo_t* cr, const FaceFrame& f) {
                const face::Oval e = face::sceneOval(f, left ? kSalon.eyeL : kSalon.eyeR);
                face::eyeball(cr, e.x, e.y, e.rx * 0.6, e.ry * 0.6, iris);
              }));
    }
  }
}

}  // namespace

void addSalonFacePictures(Pictures& out) {
  for (int girl = 1; girl <= girls::kGirls; ++girl) addGirl(out, girl);
  addExpressions(out);
}

}  // namespace art
