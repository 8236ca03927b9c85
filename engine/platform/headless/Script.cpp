#include "engine/platform/headless/Script.h"

#include <cmath>
#include <map>
#include <sstream>

namespace engine {
namespace {

struct Shape {
  ScriptCommand::Kind kind;
  int numbers;
  bool takesName;
};

const std::map<std::string, Shape>& shapes() {
  using K = ScriptCommand::Kind;
  static const std::map<std::string, Shape> table = {
      {"wait", {K::Wait, 1, false}},
      {"tap", {K::Tap, 2, false}},
      {"down", {K::Down, 2, false}},
      {"move", {K::Move, 2, false}},
      {"up", {K::Up, 2, false}},
      {"drag", {K::Drag, 5, false}},
      {"back", {K::Back, 0, false}},
      {"host", {K::Host, 0, true}},
      {"background", {K::Background, 0, false}},
      {"foreground", {K::Foreground, 0, false}},
      {"shot", {K::Shot, 0, true}},
      {"dump", {K::Dump, 0, true}},
  };
  return table;
}

bool parseNumber(const std::string& word, float& out) {
  try {
    size_t used = 0;
    out = std::stof(word, &used);
    return used == word.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// An output name stays inside the output directory.
bool safeFileName(const std::string& name, const std::string& extension) {
  if (name.size() <= extension.size() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name[0] == '.') {
    return false;
  }
  return name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, std::string& error) {
  Script script;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    const std::string line = trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why + ": \"" + trim(raw) + "\"";
      return std::nullopt;
    };
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    const auto it = shapes().find(verb);
    if (it == shapes().end()) return fail("unknown command \"" + verb + "\"");
    ScriptCommand cmd;
    cmd.kind = it->second.kind;
    cmd.line = number;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    if (cmd.kind == ScriptCommand::Kind::Host) {
      if (args.size() != 2 || args[0] != "ScaleMyView") return fail("expected: host ScaleMyView TEXT");
      cmd.text = args[0];
      cmd.hostArgument = args[1];
    } else if (it->second.takesName) {
      const std::string ext = cmd.kind == ScriptCommand::Kind::Shot ? ".png" : ".json";
      if (args.size() != 1 || !safeFileName(args[0], ext)) return fail("expected one plain file name ending in " + ext);
      cmd.text = args[0];
    } else {
      if (static_cast<int>(args.size()) != it->second.numbers) {
        return fail("expected " + std::to_string(it->second.numbers) + " numbers");
      }
      for (const auto& a : args) {
        float v = 0;
        if (!parseNumber(a, v)) return fail("not a number: \"" + a + "\"");
        cmd.numbers.push_back(v);
      }
      const bool timed = cmd.kind == ScriptCommand::Kind::Wait || cmd.kind == ScriptCommand::Kind::Drag;
      if (timed && cmd.numbers.back() < 0) return fail("a time cannot be negative");
    }
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

}  // namespace engine
