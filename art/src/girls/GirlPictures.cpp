// The girls' faces shown close up in the salon, the spa and at the make-up table.

#include "girls/FacePictures.h"

namespace art {

void addGirlPictures(Pictures& out) {
  addSalonFacePictures(out);
  addCloseUpFacePictures(out);
}

}  // namespace art
