/*
 * Measures the drag clockwise from up, hence atan2(x, y); touchStart must be set.
 */
#include "ToolContext.h"

#include <cmath>

double ToolContext::dragAngle(engine::Vec2 p) const {
  return std::atan2(static_cast<double>(p.x) - touchStart->x, static_cast<double>(p.y) - touchStart->y) * 57.2957802;
}
