/*
 * Turns script text into a list of commands, line by line. The first word is looked up in a table
 * that says what the command takes; the remaining words are then checked as a host call, a file
 * name or numbers, and numbers must also keep within bounds. Parsing stops at the first bad line
 * and returns no script, with the reason in `error`, so a caller never gets part of one. A script
 * with no commands is valid and gives an empty list.
 */
#include "engine/platform/headless/Script.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace engine {
namespace {

// What a command takes after its verb. `numbers` is an exact count, taken after a finger's ID and
// phase are removed and a screen's insets filled in.
struct Shape {
  ScriptCommand::Kind kind;
  int numbers;
  bool takesName;
};

const std::map<std::string, Shape>& shapes() {
  using K = ScriptCommand::Kind;
  // Built once on first use. A new command needs a row here, or parse() reports it as unknown.
  static const std::map<std::string, Shape> table = {
      {"wait", {K::Wait, 1, false}},
      {"tap", {K::Tap, 2, false}},
      {"down", {K::Down, 2, false}},
      {"move", {K::Move, 2, false}},
      {"up", {K::Up, 2, false}},
      {"drag", {K::Drag, 5, false}},
      {"finger", {K::Finger, 2, false}},
      {"back", {K::Back, 0, false}},
      {"host", {K::Host, 0, true}},
      {"background", {K::Background, 0, false}},
      {"foreground", {K::Foreground, 0, false}},
      {"kill", {K::Kill, 0, false}},
      {"lose-context", {K::LoseContext, 0, false}},
      {"shot", {K::Shot, 0, true}},
      {"dump", {K::Dump, 0, true}},
      {"screen", {K::Screen, 6, false}},
  };
  return table;
}

// How much of a bad line an error message repeats: a huge line must not make a huge message.
constexpr size_t kEchoed = 200;

bool parseNumber(const std::string& word, float& out) {
  try {
    size_t used = 0;
    out = std::stof(word, &used);
    // stof stops at the first character it cannot use, so "12px" leaves used at 2 of 4 and is
    // refused. It also accepts "nan" and "inf", which the finite test rejects; words with no
    // number, or one out of range, throw and end in the catch.
    return used == word.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// An output name stays inside the output directory.
bool safeFileName(const std::string& name, const std::string& extension) {
  // Requiring more than the extension refuses a bare ".png" and keeps the subtraction below from
  // wrapping round. The leading dot test rules out ".." as well as hidden names.
  if (name.size() <= extension.size() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name[0] == '.') {
    return false;
  }
  return name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

std::string trim(const std::string& s) {
  // The carriage return is in the set so that files with Windows line ends parse the same.
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Text of a script for a message: NUL bytes visible, cut at a letter's boundary if long.
std::string echoed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Tested before a byte is added, so a text of exactly 200 bytes comes back whole, without the
    // dots.
    if (out.size() >= kEchoed) {
      while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
      // In UTF-8 a byte of 0xC0 or more starts a letter of several bytes. With its following bytes
      // already gone, it must go too; a complete letter at the cut is dropped the same way.
      if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
      return out + "...";
    }
    if (c == '\0') {
      out += "\\0";
    } else {
      out += c;
    }
  }
  return out;
}

// What is wrong with the numbers of a line, or nothing.
std::string outOfBounds(const ScriptCommand& cmd) {
  using K = ScriptCommand::Kind;
  if (cmd.kind == K::Screen) {
    // All six numbers are present, because parse() checks the count first.
    const auto& n = cmd.numbers;
    if (n[0] < 16 || n[1] < 16 || n[0] > 8192 || n[1] > 8192) return "a window of 16 to 8192 pixels a side";
    // Left plus right, and top plus bottom, must stay below the window's size: a width of 100 with
    // insets of 60 and 40 leaves nothing and is refused.
    if (std::any_of(n.begin() + 2, n.end(), [](float v) { return v < 0; }) || n[2] + n[4] >= n[0] ||
        n[3] + n[5] >= n[1]) {
      return "insets of no less than nothing, leaving some of the window";
    }
    return {};
  }
  const bool timed = cmd.kind == K::Wait || cmd.kind == K::Drag;
  // The last number of a timed command is its seconds, not a coordinate: a drag has four numbers
  // to check as points, a wait has none.
  const size_t points = timed ? cmd.numbers.size() - 1 : cmd.numbers.size();
  for (size_t i = 0; i < points; ++i) {
    if (std::fabs(cmd.numbers[i]) > ScriptCommand::kFarthestPoint) return "a point beyond +/-100000";
  }
  if (timed && cmd.numbers.back() < 0) return "a time cannot be negative";
  if (timed && cmd.numbers.back() > ScriptCommand::kLongestSeconds) return "a time over an hour";
  return {};
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, std::string& error,
                                    const std::vector<std::string>& hostRequests) {
  Script script;
  // A byte-order mark some editors put first.
  const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
  std::istringstream lines(bom ? text.substr(3) : text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    // Blank and comment lines count too, so the number in a message matches the file.
    ++number;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why + ": \"" + echoed(trim(raw)) + "\"";
      return std::nullopt;
    };
    // Everything after a NUL would be cut off unseen by whatever takes the text as a C string.
    if (raw.find('\0') != std::string::npos) return fail("a NUL byte inside the line");
    // A '#' starts a comment anywhere, even in the middle of a word, so no argument can contain
    // one.
    const std::string line = trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    const auto it = shapes().find(verb);
    if (it == shapes().end()) return fail("unknown command \"" + echoed(verb) + "\"");
    ScriptCommand cmd;
    cmd.kind = it->second.kind;
    cmd.line = number;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    if (cmd.kind == ScriptCommand::Kind::Host) {
      // Arguments are split at white space, so the text of a host call is a single word.
      if (args.size() != 2 || std::find(hostRequests.begin(), hostRequests.end(), args[0]) == hostRequests.end()) {
        std::string names;
        for (const std::string& n : hostRequests) names += (names.empty() ? "" : "|") + n;
        return fail("expected: host " + (names.empty() ? std::string("(no host calls)") : names) + " TEXT");
      }
      cmd.text = args[0];
      cmd.hostArgument = args[1];
    } else if (it->second.takesName) {
      const std::string ext = cmd.kind == ScriptCommand::Kind::Shot ? ".png" : ".json";
      if (args.size() != 1 || !safeFileName(args[0], ext)) return fail("expected one plain file name ending in " + ext);
      cmd.text = args[0];
    } else {
      if (cmd.kind == ScriptCommand::Kind::Finger) {
        const std::string usage = "expected: finger ID down|move|up|cancel X Y, ID 0 to 9";
        const bool phase =
            args.size() == 4 && (args[1] == "down" || args[1] == "move" || args[1] == "up" || args[1] == "cancel");
        if (!phase) return fail(usage);
        if (args[0].size() != 1 || args[0][0] < '0' || args[0][0] > '9') return fail(usage);
        cmd.finger = args[0][0] - '0';
        cmd.text = args[1];
        // With the ID and phase gone, only X and Y remain, which fits the count of two in the
        // table.
        args.erase(args.begin(), args.begin() + 2);
      }
      // A screen without insets has none.
      if (cmd.kind == ScriptCommand::Kind::Screen && args.size() == 2) args.insert(args.end(), 4, "0");
      // The count must match exactly: "drag 1 2 3 4" lacks its seconds and is refused, and so is
      // "back 1", which takes nothing.
      if (static_cast<int>(args.size()) != it->second.numbers) {
        return fail(cmd.kind == ScriptCommand::Kind::Screen
                        ? std::string("expected: screen WIDTH HEIGHT [LEFT TOP RIGHT BOTTOM], in pixels")
                        : "expected " + std::to_string(it->second.numbers) + " numbers");
      }
      for (const auto& a : args) {
        float v = 0;
        if (!parseNumber(a, v)) return fail("not a number: \"" + echoed(a) + "\"");
        cmd.numbers.push_back(v);
      }
      // Comes after the count and the conversion, since the bounds check reads numbers by
      // position.
      if (const std::string why = outOfBounds(cmd); !why.empty()) return fail(why);
    }
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

}  // namespace engine
