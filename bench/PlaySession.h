#pragma once

#include <string>
#include <vector>

namespace bench {

// One stretch of a child's play: the runner's script commands (README) it takes, and the
// tool or step it is reported under ("" for none: a wait, a page turned).
struct Segment {
  std::string tool;
  std::string script;
  std::string activity = {};  // where it is played ("" for the menus), for a run of one activity
};

// A child's whole session from launch, for girl 1: the menus; the salon with every tool on
// every page (the shampoo rubbed in, the shower, the towel, oil, comb, dryer, scissors,
// trimmer, razor, the irons and curlers, the dyes), each scribbled over her hair for a few
// seconds; the spa's full treatment (three masks painted, rinsed and dried, the tweezers, the
// pimples, the roller, the pads, the steamer, the towels), each stroke a move a frame at a
// finger's pace; the make-up table's seven categories, 19 items put on; the dress-up room, an
// item of every category, done (the look kept with its picture and thumbnail) and shared;
// then the look book, holding 30 looks, paged through and a look opened.
std::vector<Segment> childsSession();

// How many looks the book holds before the session begins.
inline constexpr int kLooksKept = 30;

}  // namespace bench
