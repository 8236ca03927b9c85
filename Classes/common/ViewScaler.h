#pragma once

#include <string>

namespace engine {
class Node;
}

// The host's banner view scaling: squeezes a scene's layer vertically to ScalePixels
// percent, hanging from its top edge (0 or more) or standing on its bottom edge (negative).
namespace ViewScaler {

// The name of the host's call (the Java side's `AndroidJNI.ScaleMyView`).
inline constexpr const char* kHostRequest = "ScaleMyView";

// Every frame: applies a waiting request with a 0.5 s scale action.
void ScaleMyView(engine::Node* layer, double factor = 1.0);
// At creation: applies the current value at once.
void ScaleMyView_Init(engine::Node* layer, double factor = 1.0);
// The host's call: records the request for the next frame. Text that is not a whole
// number, or a request whose banner would be of negative height or more than a quarter of
// the screen (the view keeping under 75 % or over 100 %), is refused with a log line.
void HostRequest(const std::string& text);

}  // namespace ViewScaler
