// The close-up face ("P3_character%d.png", face and neck, no hair: the spa lays a towel on
// her head, the make-up table a hair style) with holes for the eyes, which the eye whites and
// eyeballs show through from below; and the parts the spa and the make-up table stack on it.

#include <string>

#include "Draw.h"
#include "Girl.h"
#include "girls/FaceFrame.h"
#include "girls/FaceParts.h"
#include "girls/FacePictures.h"

namespace art {
namespace {

using face::Expression;
using girls::kMakeUp;
using girls::kSpa;
using girls::Pt;

// Paints the close-up face for each girl and the loose parts that the scenes stack over or under
// it. Pictures are built by tying a FaceFrame to a sprite's placement and mapping the scene's
// layout points through it, so a part lines up with the face once its sprite stands at that
// placement. closeUpFace() paints neck and clothes first, then head and nose, and cuts the eye
// holes last. addCloseUpFacePictures() ties it together: faces, then spa parts, then make-up
// parts.
constexpr double kLine = 2.6;

// A sprite of the spa or the make-up table, its canvas in picture points.
FaceFrame frame(const girls::Placement& p, double wPoints, double hPoints) {
  // The canvas size is picture points times the placement's scales and the screen factors, the
  // same product by which drawSprite() in the face check scales a picture.
  return {p, 1, wPoints * p.kx * kSx, hPoints * p.ky * kSy};
}

face::Oval grown(face::Oval o, double by) { return {o.x, o.y, o.rx + by, o.ry + by}; }

// An eyeball picture serves both eyes, which sit a little differently against their two
// sprites: the iris goes on the mean of the two offsets.
void eyeballs(cairo_t* cr, const FaceFrame& f, const girls::FaceLayout& l, Pt spriteL, Pt spriteR, Rgb iris) {
  // The frame stands at the left sprite, so the mean offset is added to that spot. If the left
  // iris lies 2 right of its sprite and the right iris 4, it is drawn 3 right, and each eye is 1
  // off.
  const Pt c{f.place.at.x + (l.eyeL.c.x - spriteL.x + l.eyeR.c.x - spriteR.x) / 2,
             f.place.at.y + (l.eyeL.c.y - spriteL.y + l.eyeR.c.y - spriteR.y) / 2};
  const Pt d = f.scene(c);
  face::eyeball(cr, d.x, d.y, f.lenX(l.eyeL.rx * 0.6), f.lenY(l.eyeL.ry * 0.6), iris);
}

void brows(cairo_t* cr, const FaceFrame& f, const girls::FaceLayout& l) {
  const Pt bl = f.scene(l.browL), br = f.scene(l.browR);
  face::brow(cr, bl.x, bl.y, f.lenX(l.browHalfWidth), 4.6, Expression::Normal, true);
  face::brow(cr, br.x, br.y, f.lenX(l.browHalfWidth), 4.6, Expression::Normal, false);
}

// Heights count upwards, so the shoulders near -262 lie below the chin's shade at -100. The order
// is back to front: collar, neck, shoulders, trim, then fur or patch; girl numbers 1, 2 and 3
// choose these extras.
void outfit(cairo_t* cr, const FaceFrame& f, int girl) {
  using namespace draw;
  const GirlLook& look = girlLook(girl);
  // Drawn about the face's centre line.
  cairo_save(cr);
  // After this shift x 0 is the middle of the face, so mirrored parts can use plus and minus the
  // same number.
  cairo_translate(cr, girls::model::kCentreX * f.ax(), 0);
  auto P = [&](double x, double y) { return f.local({x, y}); };
  if (girl == 1) {  // a vampire's high collar behind the neck
    cairo_new_path(cr);
    for (double s : {-1.0, 1.0}) {
      f.moveTo(cr, {s * 40, -270});
      f.curveTo(cr, {s * 90, -200}, {s * 150, -150}, {s * 175, -95});
      f.curveTo(cr, {s * 190, -170}, {s * 200, -230}, {s * 190, -290});
      cairo_close_path(cr);
    }
    fillOutlined(cr, pal::red.darker(0.1), kLine);
  }
  // The neck, shaded under the chin.
  cairo_new_path(cr);
  roundRect(cr, P(-54, 0).x, P(0, -40).y, P(54, 0).x - P(-54, 0).x, P(0, -340).y - P(0, -40).y, 8);
  // fillOutlined uses the path up, so a copy is kept to clip the chin's shade to the neck. The
  // copy belongs to this function and must be destroyed.
  cairo_path_t* neck = cairo_copy_path(cr);
  fillOutlined(cr, look.skin, kLine);
  cairo_save(cr);
  cairo_append_path(cr, neck);
  cairo_clip(cr);
  ellipse(cr, P(0, -100).x, P(0, -100).y, 80 * f.ax(), 45 * f.ay());
  setColor(cr, look.skin.darker(0.3), 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(neck);
  if (look.neckBolts) {  // a stitched seam round the neck and two bolts
    face::stitches(cr, P(-50, -190), P(50, -200), 5, kLine * 0.55);
    for (double s : {-1.0, 1.0}) {
      cairo_new_path(cr);
      roundRect(cr, P(s * 54 - 12, 0).x, P(0, -150).y, 24 * f.ax(), 26 * f.ay(), 4);
      fillOutlined(cr, pal::stone, kLine * 0.8);
    }
  }
  // Shoulders in her dress, with a round neckline.
  cairo_new_path(cr);
  f.moveTo(cr, {-280, -480});
  f.lineTo(cr, {-280, -380});
  f.curveTo(cr, {-272, -310}, {-215, -272}, {-130, -262});
  f.curveTo(cr, {-95, -258}, {-70, -254}, {-56, -250});
  // The neckline falls to -287.5 at the centre, a quarter of -250 plus three quarters of -300. The
  // neck runs on down to -340, so no gap opens between them.
  f.curveTo(cr, {-50, -300}, {50, -300}, {56, -250});
  f.curveTo(cr, {70, -254}, {95, -258}, {130, -262});
  f.curveTo(cr, {215, -272}, {272, -310}, {280, -380});
  f.lineTo(cr, {280, -480});
  cairo_close_path(cr);
  fillOutlined(cr, look.dress, kLine);
  // The neckline's trim.
  cairo_new_path(cr);
  f.moveTo(cr, {-60, -248});
  f.curveTo(cr, {-54, -310}, {54, -310}, {60, -248});
  setColor(cr, look.dressTrim);
  cairo_set_line_width(cr, 12 * f.ax());
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (girl == 3) {  // a fur collar
    for (int i = -3; i <= 3; ++i) {
      // The tufts follow the neckline: -270 at both ends, where i is 3 or -3, and -292 in the
      // middle. Dividing by 9.0 keeps the fraction; integer division would give 0 for the tufts
      // between.
      const double x = i * 34, y = -270 - 22 * (1 - (i * i) / 9.0);
      ellipse(cr, P(x, y).x, P(x, y).y, 30 * f.ax(), 24 * f.ay());
      fillOutlined(cr, pal::wolfFur.lighter(0.25), kLine * 0.8);
    }
  }
  if (girl == 2) {  // a patch on the shoulder
    cairo_new_path(cr);
    f.moveTo(cr, {120, -330});
    f.lineTo(cr, {200, -318});
    f.lineTo(cr, {196, -390});
    f.lineTo(cr, {118, -396});
    cairo_close_path(cr);
    fillOutlined(cr, pal::pumpkin, kLine * 0.8);
  }
  cairo_restore(cr);
}

// The head goes over the top of the neck, which starts at -40, and the holes come last because
// they must cut through whatever has been painted there.
void closeUpFace(cairo_t* cr, const FaceFrame& f, int girl) {
  outfit(cr, f, girl);
  const girls::FaceLayout d = face::drawingLayout(f, girls::kFaceModel, true);
  face::head(cr, d, girl, kLine * 1.3);
  face::nose(cr, d.nose.x, d.nose.y, (girl == 3 ? 16 : 22) * f.ax(), girl, kLine);
  // Holes for the eyes, ringed.
  for (const girls::Oval& e : {d.eyeL, d.eyeR}) {
    draw::ellipse(cr, e.c.x, e.c.y, e.rx, e.ry);
    // CLEAR makes the pixels transparent. OVER has to be back before the ring is stroked, or the
    // stroke would erase too; the fill has used the path up, so the oval is laid again.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    draw::ellipse(cr, e.c.x, e.c.y, e.rx, e.ry);
    draw::setColor(cr, pal::outline);
    cairo_set_line_width(cr, kLine * 0.8);
    cairo_stroke(cr);
  }
}

// A stray hair of the right brow: from the brow's edge out to just past its sprite's centre,
// leaning outwards.
void strayHair(cairo_t* cr, const FaceFrame& f, Pt at) {
  const Pt b = f.scene(kSpa.browR), p = f.scene(at);
  const double line = face::browLineY(p.x, b.x, b.y, f.lenX(kSpa.browHalfWidth), Expression::Normal, false);
  // y grows downwards here, so -1 means the hair stands above the brow. With the brow line at 100
  // and the sprite's centre at 90, the root is at 98, the tip at 88, and the tip leans 4.5 to the
  // right.
  const double away = p.y < line ? -1 : 1;
  const double root = line + away * 2, tipY = p.y + away * 2;
  const Pt tip{p.x + 0.45 * std::abs(tipY - root), tipY};
  draw::setColor(cr, face::kBrowColor);
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, p.x, root);
  cairo_curve_to(cr, p.x, (2 * root + tipY) / 3, tip.x - 1.5, (root + 2 * tipY) / 3, tip.x, tip.y);
  cairo_stroke(cr);
}

// A scene's teeth under her closed lips: the shared fangs, and the zombie's own square tooth.
void addTeeth(Pictures& out, const girls::Placement& at, const girls::FaceLayout& layout, const char* shared, double w,
              double h) {
  // The second picture is girl 2's own version, which shown() in the face check prefers over the
  // shared one. layout is captured by reference, so it must outlive the drawing function, as kSpa
  // and kMakeUp do.
  for (const bool withFangs : {true, false}) {
    out.push_back(frame(at, w, h).picture(
        withFangs ? shared : ownPictureName(shared, 2), [&layout, withFangs](cairo_t* cr, const FaceFrame& f) {
          const Pt m = f.scene(layout.mouth);
          face::teethUnderLips(cr, m.x, m.y, f.lenX(layout.mouthHalfWidth), f.lenY(layout.mouthHalfHeight), kLine * 0.5,
                               withFangs);
        }));
  }
}

void addSpaParts(Pictures& out) {
  out.push_back(frame(girls::spaSprites::kEyeSockets, 300, 120)
                    .picture("character_eye-back.png", [](cairo_t* cr, const FaceFrame& f) {
                      // The whites are drawn 1.5 larger than the eye, so their edge hides under
                      // the rim of the face's hole.
                      for (const auto& e : {kSpa.eyeL, kSpa.eyeR})
                        face::eyeWhite(cr, grown(face::sceneOval(f, e), 1.5), 0);
                    }));
  for (int girl = 0; girl <= girls::kGirls; ++girl) {  // the shared eyeball, then each girl's own
    const Rgb iris = girl ? girlLook(girl).eyes : face::kIrisColor;
    const std::string shared = "character_eyeBall_default.png";
    out.push_back(frame(girls::spaSprites::kEyeBallL, 80, 80)
                      .picture(girl ? ownPictureName(shared, girl) : shared, [iris](cairo_t* cr, const FaceFrame& f) {
                        eyeballs(cr, f, kSpa, girls::spaSprites::kEyeBallL.at, girls::spaSprites::kEyeBallR.at, iris);
                      }));
  }
  out.push_back(
      frame(girls::spaSprites::kBrows, 280, 90).picture("character_eye-bro.png", [](cairo_t* cr, const FaceFrame& f) {
        brows(cr, f, kSpa);
      }));
  out.push_back(
      frame(girls::spaSprites::kLips, 120, 60).picture("character_lips.png", [](cairo_t* cr, const FaceFrame& f) {
        const Pt m = f.scene(kSpa.mouth);
        face::lips(cr, m.x, m.y, f.lenX(kSpa.mouthHalfWidth), f.lenY(kSpa.mouthHalfHeight), Expression::Normal,
                   kLine * 0.8);
      }));
  addTeeth(out, girls::spaSprites::kTeeth, kSpa, "character_teeth.png", 120, 60);
  for (int i = 0; i < 8; ++i) {
    const Pt at = girls::spaSprites::kBrowHairsR[i];
    // The picture is centred on the hair's spot but must reach back to the brow, so its height
    // covers that distance both ways. A hair 12 from the brow gives a reach of 20 and a height of
    // 56.
    const double reach = std::abs(at.y - kSpa.browR.y) + 8;
    out.push_back(frame({at, 1, 1}, 40, 2 * reach + 16)
                      .picture("character_eyeBrow_Hair" + std::to_string(i + 1) + ".png",
                               [at](cairo_t* cr, const FaceFrame& f) { strayHair(cr, f, at); }));
  }
}

void addMakeUpParts(Pictures& out) {
  out.push_back(frame(girls::makeUpSprites::kWhites, 320, 130)
                    .picture("P3_eye-WhitePart.png", [](cairo_t* cr, const FaceFrame& f) {
                      for (const auto& e : {kMakeUp.eyeL, kMakeUp.eyeR})
                        face::eyeWhite(cr, grown(face::sceneOval(f, e), 1.5), 0);
                    }));
  out.push_back(makeUpEyeballPicture("makeup_eyeball_0.png", face::kIrisColor));
  for (int girl = 1; girl <= girls::kGirls; ++girl)
    out.push_back(makeUpEyeballPicture(ownPictureName("makeup_eyeball_0.png", girl), girlLook(girl).eyes));
  out.push_back(
      frame(girls::makeUpSprites::kEyeLine, 320, 140).picture("P3_eye-line.png", [](cairo_t* cr, const FaceFrame& f) {
        face::lidLine(cr, face::sceneOval(f, kMakeUp.eyeL), true, kLine * 1.1, false);
        face::lidLine(cr, face::sceneOval(f, kMakeUp.eyeR), false, kLine * 1.1, false);
      }));
  out.push_back(
      frame(girls::makeUpSprites::kLashes, 320, 160).picture("eye-change.png", [](cairo_t* cr, const FaceFrame& f) {
        face::lashes(cr, face::sceneOval(f, kMakeUp.eyeL), true, kLine * 0.8);
        face::lashes(cr, face::sceneOval(f, kMakeUp.eyeR), false, kLine * 0.8);
      }));
  out.push_back(
      frame(girls::makeUpSprites::kBrows, 300, 100).picture("P3_eye-bro.png", [](cairo_t* cr, const FaceFrame& f) {
        brows(cr, f, kMakeUp);
      }));
  addTeeth(out, girls::makeUpSprites::kTeeth, kMakeUp, "P3_teeth.png", 110, 70);
}

}  // namespace

Picture makeUpEyeballPicture(std::string name, Rgb iris) {
  return frame(girls::makeUpSprites::kEyeBallL, 90, 90)
      .picture(std::move(name), [iris](cairo_t* cr, const FaceFrame& f) {
        eyeballs(cr, f, kMakeUp, girls::makeUpSprites::kEyeBallL.at, girls::makeUpSprites::kEyeBallR.at, iris);
      });
}

// Unlike the spa's lips, these take their colour from the caller; place and size still come from
// kMakeUp.
Picture makeUpLipsPicture(std::string name, Rgb color) {
  return frame(girls::makeUpSprites::kLips, 110, 70).picture(std::move(name), [color](cairo_t* cr, const FaceFrame& f) {
    const Pt m = f.scene(kMakeUp.mouth);
    face::lips(cr, m.x, m.y, f.lenX(kMakeUp.mouthHalfWidth), f.lenY(kMakeUp.mouthHalfHeight), Expression::Normal,
               kLine * 0.8, color);
  });
}

void addCloseUpFacePictures(Pictures& out) {
  // The canvas is sized for the spa, though the face check also places this picture at the make-up
  // table.
  const FaceFrame face{girls::kSpaFacePicture, 1, girls::kFacePictureW * girls::kSpaFacePicture.kx * kSx,
                       girls::kFacePictureH * girls::kSpaFacePicture.ky * kSy};
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    out.push_back(face.picture("P3_character" + std::to_string(girl) + ".png",
                               [girl](cairo_t* cr, const FaceFrame& f) { closeUpFace(cr, f, girl); }));
  }
  addSpaParts(out);
  addMakeUpParts(out);
}

}  // namespace art
