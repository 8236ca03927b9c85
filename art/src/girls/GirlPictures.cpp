// The girls' faces shown close up in the salon, the spa and at the make-up table.

#include "Pictures.h"

namespace art {

void addGirlPictures(Pictures& /*out*/) {}

}  // namespace art
