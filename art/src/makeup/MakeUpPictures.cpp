// The pictures of the make-up table.

#include "Pictures.h"

namespace art {

void addMakeUpPictures(Pictures& /*out*/) {}

}  // namespace art
