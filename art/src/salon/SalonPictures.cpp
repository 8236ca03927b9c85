// The pictures of the hair salon.

#include "Pictures.h"

namespace art {

void addSalonPictures(Pictures& /*out*/) {}

}  // namespace art
