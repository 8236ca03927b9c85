// The pictures of the face spa.

#include "Pictures.h"

namespace art {

void addSpaPictures(Pictures& /*out*/) {}

}  // namespace art
