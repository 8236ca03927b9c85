// The pictures of the dress-up room.

#include "Pictures.h"

namespace art {

void addDressUpPictures(Pictures& /*out*/) {}

}  // namespace art
