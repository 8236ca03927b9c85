#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One line of a runner script.
struct ScriptCommand {
  enum class Kind {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Finger,
    Back,
    Host,
    Background,
    Foreground,
    Kill,
    LoseContext,
    Shot,
    Dump,
    Screen
  };
  Kind kind = Kind::Wait;
  int line = 0;
  // Seconds or canvas points, in the order the command takes them; for `screen`, the window's
  // pixels across and down and its four insets (left, top, right, bottom).
  std::vector<float> numbers;
  std::string text;  // file name, the host method, or a finger's phase (down, move, up)
  std::string hostArgument;
  int finger = 0;  // the touch id

  // Bounds a line must keep: no run of more than an hour, no point far off the canvas.
  static constexpr float kLongestSeconds = 3600;
  static constexpr float kFarthestPoint = 100000;
};

// Parses a whole script; the first bad line ends it with a message naming the line.
struct Script {
  std::vector<ScriptCommand> commands;

  // `hostRequests` are the names a `host` line may call.
  static std::optional<Script> parse(const std::string& text, std::string& error,
                                     const std::vector<std::string>& hostRequests);
};

}  // namespace engine
