#include "PlaySession.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "salon/SalonLayout.h"
#include "spa/SpaLayout.h"

namespace bench {
namespace {

struct P {
  float x, y;
};

// A finger's pace over the 768 x 1024 canvas: about 600 window pixels a second on a phone.
constexpr float kPointsPerFrame = 12;

std::string point(P p) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f %.1f", p.x, p.y);
  return buf;
}

std::string tap(P p, double thenWait) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "wait %.2f\n", thenWait);
  return "tap " + point(p) + "\n" + buf;
}

std::string wait(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "wait %.2f\n", seconds);
  return buf;
}

// A finger put down at the first point and drawn through the others at a finger's pace, a
// move a frame, `hold` frames at each, then lifted.
std::string stroke(const std::vector<P>& points, int hold = 0) {
  std::string s = "down " + point(points.front()) + "\n";
  P at = points.front();
  for (size_t i = 1; i < points.size(); ++i) {
    const P to = points[i];
    const float d = std::hypot(to.x - at.x, to.y - at.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(d / kPointsPerFrame)));
    for (int k = 1; k <= steps; ++k) {
      const float f = static_cast<float>(k) / static_cast<float>(steps);
      s += "move " + point({at.x + (to.x - at.x) * f, at.y + (to.y - at.y) * f}) + "\n";
    }
    // Held on a spot, the finger still trembles a little.
    for (int k = 0; k < hold; ++k) s += "move " + point({to.x + static_cast<float>(k % 2), to.y}) + "\n";
    at = to;
  }
  return s + "up " + point(at) + "\n";
}

// ---- The salon ---------------------------------------------------------------------------

// A salon-layer canvas point as a script point: the layer stands at 84 % height, 80 points down.
P salon(float x, float y) {
  const float sy = 568.0f / 1024;
  return {x, (0.84f * y * sy + 568 * 0.16f - 80) / sy};
}

P salon(salon::Point p) { return salon(p.x, p.y); }

// Back and forth over her hair, row by row, for about `seconds`.
std::string scribbleOverTheHair(double seconds) {
  std::vector<P> path;
  const float rows[] = {930, 870, 810, 750, 810, 870};
  double frames = 0;
  for (int i = 0; frames < seconds * 60; ++i) {
    const float y = rows[i % 6];
    const bool right = i % 2 == 0;
    path.push_back(salon(right ? 270 : 500, y));
    path.push_back(salon(right ? 500 : 270, y));
    frames += 2 * 230 / kPointsPerFrame + 5;
  }
  return stroke(path);
}

void addSalon(std::vector<Segment>& out) {
  out.push_back({"", tap({225, 680}, 3.5)});  // into the salon, its tools put on the panel
  const auto next = tap(salon(salon::kNextButton), 0.6);
  const auto use = [&](salon::Tool tool, const char* name) {
    const auto entry = salon::kTools[static_cast<size_t>(tool)];
    out.push_back({name, tap(salon(entry.onPanel), 0.3) + scribbleOverTheHair(3) + wait(0.5)});
  };
  use(salon::Tool::Shampoo, "shampoo");
  use(salon::Tool::Shower, "shower");
  use(salon::Tool::Towel, "towel");
  out.push_back({"", next});
  use(salon::Tool::HairOil, "hair oil");
  use(salon::Tool::Comb, "comb");
  use(salon::Tool::Dryer, "dryer");
  out.push_back({"", next});
  use(salon::Tool::Scissors, "scissors");
  use(salon::Tool::Trimmer, "trimmer");
  use(salon::Tool::Razor, "razor");
  out.push_back({"", next});
  use(salon::Tool::Straightener, "straightener");
  use(salon::Tool::SoftCurl, "soft curler");
  use(salon::Tool::Curl, "curler");
  out.push_back({"", next});
  std::string dyes;
  for (const salon::Point bottle : {salon::Point{93, 125}, salon::Point{323, 125}, salon::Point{553, 125}}) {
    dyes += tap(salon(bottle), 0.3) + scribbleOverTheHair(1.5);
  }
  dyes += next + tap(salon(208, 125), 0.3) + scribbleOverTheHair(1.5);
  out.push_back({"dyes", dyes + wait(0.5)});
  out.push_back({"", "back\n" + wait(3)});
}

// ---- The spa -----------------------------------------------------------------------------

P spaPoint(spa::Pt p) { return {p.x, p.y}; }

// The brush from `button` along every path marker it can reach (the finger off the marker by
// the brush tip's offset).
std::string paintMask(spa::Pt button, spa::Pt tip) {
  std::vector<P> path{spaPoint(button)};
  for (const spa::Pt& p : spa::kMaskPath) {
    const P at{p.x + spa::kMarkerOffset.x - tip.x, p.y + spa::kMarkerOffset.y - tip.y};
    if (at.x <= 767) path.push_back(at);
  }
  return stroke(path) + wait(1);
}

// A tool drawn from its button to where it is held on the face, held there `frames` frames
// (the finger trembling a little), then lifted.
std::string heldOnTheFace(const std::vector<P>& path, int frames) {
  std::string s = stroke(path);
  const P at = path.back();
  std::string hold;
  for (int k = 0; k < frames; ++k) hold += "move " + point({at.x + static_cast<float>(k % 2), at.y}) + "\n";
  const size_t up = s.rfind("up ");
  return s.substr(0, up) + hold + s.substr(up) + wait(0.5);
}

// A towel from `button` over every drop, twice.
std::string dry(spa::Pt button) {
  std::vector<P> path{spaPoint(button)};
  for (int pass = 0; pass < 2; ++pass) {
    for (const spa::Pt& d : spa::kDropPoints) {
      for (const float below : {50.0f, 65.0f, 80.0f}) {
        path.push_back({d.x + spa::kDropOffset.x, d.y + spa::kDropOffset.y - below});
      }
    }
  }
  return stroke(path) + wait(1);
}

// The tool at `button` through `stops`, held `hold` frames at each.
std::string through(spa::Pt button, const std::vector<P>& stops, int hold) {
  std::vector<P> path{spaPoint(button)};
  path.insert(path.end(), stops.begin(), stops.end());
  return stroke(path, hold) + wait(1);
}

void addSpa(std::vector<Segment>& out) {
  out.push_back({"", tap({565, 680}, 6)});  // into the spa, its start-up lock over
  const std::string next = tap(spaPoint(spa::kNextButton), 1);
  // Three masks, each painted, rinsed under the shower held on the face and dried.
  for (const auto& [button, tip] :
       {std::pair{spa::Pt{210, 90}, spa::Pt{-175, -145}}, std::pair{spa::Pt{210, 90}, spa::Pt{-175, -145}},
        std::pair{spa::Pt{200, 90}, spa::Pt{-250, -30}}}) {
    out.push_back({"brush", paintMask(button, tip)});
    out.push_back({"shower", heldOnTheFace({{630, 70}, {600, 600}, {450, 620}}, 300)});
    out.push_back({"towel", dry({390, 70})});
    out.push_back({"", next});
  }
  // Every stray eyebrow hair plucked, every pimple popped, both dark circles rolled away.
  std::vector<P> hairs, pimples;
  for (size_t i = 0; i < spa::kBrowHairs; ++i) {
    for (const spa::Pt& h : {spa::kRightBrowHairs[i], spa::kLeftBrowHairs[i]}) hairs.push_back({h.x + 190, h.y - 30});
  }
  for (size_t i = 1; i <= spa::kPimples; ++i) {
    pimples.push_back({spa::kPimplePoints[i].x - 145, spa::kPimplePoints[i].y - 195});
  }
  out.push_back({"tweezers", through({135, 70}, hairs, 2)});
  out.push_back({"pimple tool", through({352, 70}, pimples, 2)});
  out.push_back({"roller", through({603, 70}, {{487, 361}}, 90) + through({603, 70}, {{266, 358}}, 90)});
  out.push_back({"", next});
  // Cucumber pads on both eyes, rinsed off and dried; then the steamer and the last towel.
  out.push_back({"pads", stroke({{170, 72}, {300, 300}, {305, 413}}) + wait(0.5) +
                             stroke({{120, 72}, {400, 300}, {500, 411}}) + wait(0.5)});
  out.push_back({"shower", heldOnTheFace({{630, 70}, {600, 650}, {450, 650}}, 200)});
  out.push_back({"towel", dry({390, 70})});
  out.push_back({"", next});
  out.push_back({"steamer", heldOnTheFace({{225, 109}, {400, 480}, {450, 500}}, 300)});
  out.push_back({"towel", dry({532, 70})});
  out.push_back({"", wait(1) + "back\n" + wait(3)});
}

// ---- The make-up table -------------------------------------------------------------------

void addMakeUp(std::vector<Segment>& out) {
  out.push_back({"", tap({225, 275}, 4)});
  struct Category {
    P button;
    int items;
  };
  // Seven categories (three buttons a strip page), 19 items put on from the panel's first page.
  const Category categories[] = {{{150, 104}, 3}, {{365, 84}, 3},  {{596, 114}, 3}, {{150, 104}, 3},
                                 {{365, 84}, 3},  {{596, 114}, 2}, {{150, 104}, 2}};
  const P items[] = {{701, 746}, {701, 622}, {701, 492}};
  std::string s;
  for (int c = 0; c < 7; ++c) {
    if (c == 3 || c == 6) s += tap({733, 83}, 0.5);  // the strip's next page
    if (c > 0) s += tap(categories[c].button, 1);
    for (int i = 0; i < categories[c].items; ++i) s += tap(items[i], 1.2);
  }
  out.push_back({"items", s});
  out.push_back({"", "back\n" + wait(3)});
}

// ---- The dress-up room and the look book ---------------------------------------------------

void addDressUp(std::vector<Segment>& out) {
  out.push_back({"", tap({565, 275}, 3.5)});
  std::string s;
  for (int c = 1; c <= 6; ++c) s += tap({static_cast<float>(78 + 120 * (c - 1)), 65}, 1) + tap({690, 660}, 1);
  out.push_back({"items", s});
  out.push_back({"done", tap({713, 939}, 1.5)});
  out.push_back({"share", tap({155, 969}, 1.5)});
  out.push_back({"", tap({55, 969}, 2.6) + "back\n" + wait(2.5) + "back\n" + wait(2)});
}

void addLookBook(std::vector<Segment>& out) {
  out.push_back({"", tap({228, 100}, 2)});
  std::string pages;
  for (int i = 0; i < 5; ++i) pages += tap({678, 95}, 1);
  for (int i = 0; i < 5; ++i) pages += tap({90, 95}, 1);
  out.push_back({"pages", pages});
  out.push_back({"a look opened", tap({150, 690}, 2) + tap({698, 955}, 1)});
}

}  // namespace

std::vector<Segment> childsSession() {
  std::vector<Segment> out;
  out.push_back({"", wait(4.5) + tap({384, 100}, 3.5) + tap({384, 600}, 3.5)});  // the menus, a girl chosen
  const std::pair<const char*, void (*)(std::vector<Segment>&)> activities[] = {{"salon", addSalon},
                                                                                {"spa", addSpa},
                                                                                {"make-up", addMakeUp},
                                                                                {"dress-up", addDressUp},
                                                                                {"look book", addLookBook}};
  for (const auto& [name, add] : activities) {
    const size_t first = out.size();
    add(out);
    for (size_t i = first; i < out.size(); ++i) out[i].activity = name;
  }
  return out;
}

}  // namespace bench
