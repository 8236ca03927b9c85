// The drawn face pictures line up where their scenes stack them: eyes show through the
// close-up face's holes, sockets and closed lids cover those holes, the ears cover the face's
// edge without covering the eyes, for all three girls in the salon, the spa and the make-up
// table.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PictureDensities.h"
#include "engine/render/Image.h"
#include "girls/FaceGeometry.h"

namespace fs = std::filesystem;
using engine::Image;
using girls::Placement;
using girls::Pt;

namespace {

const fs::path kAssets = GGP_ASSET_DIR;

// A picture as its scene places it, at its own density.
class Shown {
 public:
  // The density table is read once, by the first picture built, and shared by all later ones. A
  // file that fails to load leaves image_ empty and a name absent from the table leaves the
  // density at 0; neither stops the constructor, so loaded() has to be asked afterwards.
  Shown(const std::string& name, const Placement& place) : name_(name), place_(place) {
    static const auto table = art::readDensities(kAssets.string());
    image_ = Image::loadFile((kAssets / name).string());
    if (const auto it = table.find(name); it != table.end()) density_ = it->second;
  }
  // Must hold before alphaAt is called, since that dereferences image_ unchecked.
  bool loaded() const { return image_.has_value() && density_.first > 0; }
  // Opacity (0..255) at a scene point; 0 outside the picture.
  int alphaAt(Pt design) const {
    const Pt local = place_.toLocal(design);
    // Local points are measured from the picture's centre with y up, while pixel rows count down
    // from the top, hence plus for x and minus for y. In a 200 x 100 picture at density 2, local
    // (10, 10) is column 100 + 20 = 120 and row 50 - 20 = 30.
    const int x = int(std::lround(image_->width / 2.0 + local.x * density_.first));
    const int y = int(std::lround(image_->height / 2.0 - local.y * density_.second));
    if (x < 0 || y < 0 || x >= image_->width || y >= image_->height) return 0;
    return image_->at(x, y)[3];
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  Placement place_;
  std::optional<Image> image_;
  std::pair<double, double> density_{0, 0};
};

// Twelve points 30 degrees apart on the oval scaled by k about its centre; k below 1 keeps them
// just inside the outline. With i = 3 the angle is 90 degrees, giving (c.x, c.y + ry * k).
std::vector<Pt> ring(const girls::Oval& o, double k) {
  std::vector<Pt> out;
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159265358979 / 6;
    out.push_back({o.c.x + o.rx * k * std::cos(a), o.c.y + o.ry * k * std::sin(a)});
  }
  return out;
}

// The outline point on one side nearest to a height.
Pt edgeAt(const girls::FaceLayout& l, double y, bool left) {
  // The search starts from the first outline point whichever side it is on, so the outline must
  // not be empty, and that point is returned if none on the wanted side is nearer in height. A
  // point exactly on the face's centre line counts as right.
  Pt best = l.outline[0];
  for (const Pt& p : l.outline) {
    if ((p.x < l.face.c.x) == left && std::abs(p.y - y) < std::abs(best.y - y)) best = p;
  }
  return best;
}

struct Expect {
  // Held by reference: the picture has to outlive the expectation, which is why the tests keep
  // theirs in named locals.
  const Shown& picture;
  std::vector<Pt> points;
  bool opaque;
  const char* what;
};

void check(const std::vector<Expect>& expects) {
  for (const Expect& e : expects) {
    // Stops before alphaAt could touch a missing image. The assertion leaves only this function,
    // so the remaining expectations in the list are skipped while the calling test carries on.
    ASSERT_TRUE(e.picture.loaded()) << e.picture.name();
    for (const Pt& p : e.points) {
      const int a = e.picture.alphaAt(p);
      // The two limits leave a gap: a half-transparent 128 fails both kinds of expectation. A
      // point outside the picture reads 0, so it fails as opaque but passes as free.
      if (e.opaque) {
        EXPECT_GT(a, 200) << e.picture.name() << ": " << e.what << " at (" << p.x << ", " << p.y << ")";
      } else {
        EXPECT_LT(a, 40) << e.picture.name() << ": " << e.what << " at (" << p.x << ", " << p.y << ")";
      }
    }
  }
}

// Works on its own copy of the pattern, which must contain "%d", or replace throws out_of_range.
// "Character%d_Ear_L.png" with 2 becomes "Character2_Ear_L.png".
std::string named(std::string pattern, int girl) {
  return pattern.replace(pattern.find("%d"), 2, std::to_string(girl));
}

// Expectations shared by the spa and the make-up table, which show the same face picture.
std::vector<Expect> closeUp(const girls::FaceLayout& l, const Shown& face, const Shown& whites, const Shown& earL,
                            const Shown& earR) {
  // Both edges of the face are probed at one height, the mean of the two ears'.
  const double earY = (l.earL.y + l.earR.y) / 2;
  return {{face, {l.eyeL.c, l.eyeR.c}, false, "the eyes show through"},
          {face, {l.nose, l.mouth, l.cheekL.c, l.cheekR.c, l.chin, {l.face.c.x, l.hairline - 5}}, true, "skin"},
          {whites, ring(l.eyeL, 0.97), true, "the whites fill the left eye's hole"},
          {whites, ring(l.eyeR, 0.97), true, "the whites fill the right eye's hole"},
          {earL, {edgeAt(l, earY, true)}, true, "the left ear covers the face's edge"},
          {earR, {edgeAt(l, earY, false)}, true, "the right ear covers the face's edge"},
          {earL, {{l.eyeL.c.x - l.eyeL.rx, l.eyeL.c.y}}, false, "the left ear leaves the eye free"},
          {earR, {{l.eyeR.c.x + l.eyeR.rx, l.eyeR.c.y}}, false, "the right ear leaves the eye free"}};
}

}  // namespace

TEST(FaceAlignment, SpaFaceOverItsEyes) {
  const girls::FaceLayout& l = girls::kSpa;
  // One socket picture serves all the girls, so it is loaded once, outside the loop.
  const Shown sockets("character_eye-back.png", girls::spaSprites::kEyeSockets);
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    const Shown face(named("P3_character%d.png", girl), girls::kSpaFacePicture);
    const Shown closed(named("Character%d_Eyes_2.png", girl), girls::kSpaLids);
    const Shown earL(named("Character%d_Ear_L.png", girl), girls::kSpaEarL);
    const Shown earR(named("Character%d_Ear_R.png", girl), girls::kSpaEarR);
    check(closeUp(l, face, sockets, earL, earR));
    // Both outlines at full size plus the two centres, 26 points in all. The lids are held to the
    // outline itself, where the sockets are probed at 0.97 of it.
    std::vector<Pt> holes = ring(l.eyeL, 1.0);
    for (const Pt& p : ring(l.eyeR, 1.0)) holes.push_back(p);
    holes.push_back(l.eyeL.c);
    holes.push_back(l.eyeR.c);
    check({{closed, holes, true, "closed lids cover the holes"}});
  }
}

TEST(FaceAlignment, MakeUpFaceOverItsEyes) {
  const Shown whites("P3_eye-WhitePart.png", girls::makeUpSprites::kWhites);
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    // The same face file as in the spa, placed by the make-up table's own placement and measured
    // against that scene's layout.
    const Shown face(named("P3_character%d.png", girl), girls::kMakeUpFacePicture);
    const Shown earL(named("Character%d_Ear_L.png", girl), girls::kMakeUpEarL);
    const Shown earR(named("Character%d_Ear_R.png", girl), girls::kMakeUpEarR);
    check(closeUp(girls::kMakeUp, face, whites, earL, earR));
  }
}

TEST(FaceAlignment, SalonPartsOnTheHead) {
  const girls::FaceLayout& l = girls::kSalon;
  namespace at = girls::salonSprites;
  // Lips and brows come from the first girl's files for every girl, so each face is checked
  // against the same three pictures.
  const Shown lips("Character1_Lips_Normal.png", at::kLips);
  const Shown browL("Character1_EyeBrow_L_Normal.png", at::kBrowL),
      browR("Character1_EyeBrow_R_Normal.png", at::kBrowR);
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    const Shown face(named("Character%d_Face.png", girl), at::kFace);
    const Shown whiteL(named("Character%d_WhitePart_L.png", girl), at::kWhiteL);
    const Shown whiteR(named("Character%d_WhitePart_R.png", girl), at::kWhiteR);
    const Shown open(named("Character%d_Eyes_1.png", girl), girls::kSalonLids);
    const Shown closed(named("Character%d_Eyes_2.png", girl), girls::kSalonLids);
    // Design y grows upwards, so adding ry gives the top of each eye. These points are used twice:
    // the open lids must be opaque there and the brows transparent.
    const Pt topL{l.eyeL.c.x, l.eyeL.c.y + l.eyeL.ry}, topR{l.eyeR.c.x, l.eyeR.c.y + l.eyeR.ry};
    // Unlike the close-up face, this one must be opaque at the eye centres: the whites lie on top
    // of it instead of showing through holes.
    check(
        {{face, {l.eyeL.c, l.eyeR.c, l.nose, l.mouth, {l.face.c.x, l.headTop - 10}}, true, "a bald head under it all"},
         {whiteL, ring(l.eyeL, 0.95), true, "the left white"},
         {whiteR, ring(l.eyeR, 0.95), true, "the right white"},
         {open, {topL, topR}, true, "the open lids' line on the whites' tops"},
         {open, {l.eyeL.c, l.eyeR.c}, false, "open lids leave the eyes free"},
         {closed, ring(l.eyeL, 1.0), true, "the left lid closes over the white"},
         {closed, ring(l.eyeR, 1.0), true, "the right lid closes over the white"},
         {lips, {l.mouth}, true, "lips on the mouth"},
         {browL, {l.browL}, true, "the left brow"},
         {browR, {l.browR}, true, "the right brow"},
         {browL, {topL}, false, "the left brow clear of the eye"},
         {browR, {topR}, false, "the right brow clear of the eye"}});
  }
}
