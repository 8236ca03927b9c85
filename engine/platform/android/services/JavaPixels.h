#pragma once

#include <jni.h>

#include <optional>

#include "engine/render/Image.h"

namespace engine {

// Pixels the host hands back: a byte array of the width and the height (32 bits each, big
// end first), then the RGBA rows. Nothing if the array is null or does not add up.
std::optional<Image> imageFromJava(JNIEnv* env, jbyteArray pixels);

}  // namespace engine
