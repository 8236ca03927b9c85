#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One line of a runner script.
struct ScriptCommand {
  enum class Kind { Wait, Tap, Down, Move, Up, Drag, Back, Host, Background, Foreground, Shot, Dump };
  Kind kind = Kind::Wait;
  int line = 0;
  std::vector<float> numbers;  // seconds or canvas points, in the order the command takes them
  std::string text;            // file name, or the host method and its argument
  std::string hostArgument;
};

// Parses a whole script; the first bad line ends it with a message naming the line.
struct Script {
  std::vector<ScriptCommand> commands;

  static std::optional<Script> parse(const std::string& text, std::string& error);
};

}  // namespace engine
