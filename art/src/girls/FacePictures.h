#pragma once

#include <string>

#include "Palette.h"
#include "Pictures.h"

namespace art {

// The salon's face set: bald head, ears, nose, eye whites, eyeballs, lids, brows and lips.
void addSalonFacePictures(Pictures& out);
// The face the spa and the make-up table share, and each scene's own face parts.
void addCloseUpFacePictures(Pictures& out);

// A make-up table eyeball ("makeup_eyeball_%d.png") of the given iris colour, drawn like the
// plain one so that every colour sits in the eyes the same way.
Picture makeUpEyeballPicture(std::string name, Rgb iris);
// Make-up table lips ("makeup_lips_%d.png") of the given colour, shaped like the spa's lips.
Picture makeUpLipsPicture(std::string name, Rgb color);

}  // namespace art
