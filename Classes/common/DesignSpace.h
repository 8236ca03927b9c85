#pragma once

#include "engine/base/Geometry.h"

// The 768 x 1024 authoring canvas mapped onto the design size My_ScreenSize.
namespace DesignSpace {

// Horizontal and vertical factors, and the uniform sprite scale between them.
float sx();
float sy();
float S();
// A canvas point in the scene: (X * sx, Y * sy).
engine::Vec2 pos(float X, float Y);
// The design size's width and height.
float W();
float H();

}  // namespace DesignSpace
