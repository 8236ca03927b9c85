/*
 * Turns the command line into one LaunchOptions, or into nothing plus a message in `error`. Flags
 * and values are read strictly in pairs, and the first bad pair ends the parse. The helpers below
 * do the range checks and turn the exceptions of the standard number parsers into a plain false.
 * Checks that involve two options wait until every pair is read, so the order of flags on the
 * command line doesn't matter to them.
 */
#include "engine/platform/common/LaunchOptions.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

// `text` as a whole number from `lowest` to `highest`, all of it digits.
bool wholeNumberIn(const std::string& text, long lowest, long highest, long& out) {
  try {
    size_t used = 0;
    const long value = std::stol(text, &used);
    // stol stops at the first character it can't use, so "12px" gives used 2 against a size of 4
    // and is refused. `out` is written only on success, which leaves a default in place after a
    // failure.
    if (used != text.size() || value < lowest || value > highest) return false;
    out = value;
    return true;
  } catch (...) {
    // stol throws on text with no number, the empty string included, and on a value too big for a
    // long; both count as a plain mismatch.
    return false;
  }
}

bool parseSize(const std::string& text, Size& out) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    size_t used1 = 0, used2 = 0;
    const int w = std::stoi(text.substr(0, x), &used1);
    const int h = std::stoi(text.substr(x + 1), &used2);
    // Both halves must be used up entirely: "640x1136" has x at 3, so used1 must be 3 and used2
    // must be 8 - 3 - 1 = 4. Each side is held to 16 to 8192 pixels.
    if (used1 != x || used2 != text.size() - x - 1 || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
  } catch (...) {
    return false;
  }
}

// Four whole numbers of pixels, "LEFT,TOP,RIGHT,BOTTOM", leaving some of the window.
bool parseInsets(const std::string& text, Size window, Insets& out) {
  long v[4] = {};
  size_t from = 0;
  for (int i = 0; i < 4; ++i) {
    // The fourth number runs to the end of the text, so a fifth one leaves a comma inside it and
    // fails the check for unused characters.
    const size_t comma = i < 3 ? text.find(',', from) : text.size();
    if (comma == std::string::npos || !wholeNumberIn(text.substr(from, comma - from), 0, 8192, v[i])) return false;
    from = comma + 1;
  }
  // Opposite insets must leave at least a pixel: in a 640x1136 window "0,80,0,40" takes 120 of the
  // height and passes, while "320,0,320,0" takes the whole width and fails.
  if (v[0] + v[2] >= window.width || v[1] + v[3] >= window.height) return false;
  out = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3])};
  return true;
}

bool isLanguageCode(const std::string& code) {
  if (code.size() < 2 || code.size() > 8) return false;
  for (char c : code) {
    // The cast matters: islower is undefined for a negative char, which a byte above 127 is where
    // char is signed.
    if (!std::islower(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  // The environment only supplies the default; a --lang among the arguments replaces it.
  o.language = environmentLanguage();
  std::string insets;  // read once the window's size is known
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) {
      error = "option " + flag + " needs a value";
      return std::nullopt;
    }
    // Advances past the value, so the loop's own ++i lands on the next flag. The value is taken as
    // it stands, even if it looks like a flag, and a repeated option overwrites the earlier one.
    const std::string& value = args[++i];
    if (flag == "--script") {
      o.script = value;
    } else if (flag == "--log") {
      o.logPath = value;
    } else if (flag == "--out") {
      o.outDir = value;
    } else if (flag == "--writable") {
      o.writableDir = value;
    } else if (flag == "--audio-out") {
      o.audioOut = value;
    } else if (flag == "--app") {
      if (value != "game" && value != "sandbox") {
        error = "--app is game or sandbox";
        return std::nullopt;
      }
      o.app = value;
    } else if (flag == "--size") {
      if (!parseSize(value, o.windowSize)) {
        error = "--size wants WIDTHxHEIGHT in pixels, for example 640x1136";
        return std::nullopt;
      }
      o.sizeGiven = true;
    } else if (flag == "--insets") {
      insets = value;
    } else if (flag == "--lang") {
      if (!isLanguageCode(value)) {
        error = "--lang wants a lower-case language code such as en or ko";
        return std::nullopt;
      }
      o.language = value;
    } else if (flag == "--seed") {
      try {
        size_t used = 0;
        o.seed = std::stoull(value, &used);
        // Leads into the catch below, so trailing characters get the same message as text that
        // stoull itself refuses.
        if (used != value.size()) throw 0;
      } catch (...) {
        error = "--seed wants a whole number";
        return std::nullopt;
      }
    } else if (flag == "--monkey") {
      if (!wholeNumberIn(value, 1, 100000000, o.monkeyEvents)) {
        error = "--monkey wants a number of events from 1 to 100000000";
        return std::nullopt;
      }
    } else if (flag == "--monkey-memory-mb") {
      if (!wholeNumberIn(value, 1, 1000000, o.monkeyMemoryMb)) {
        error = "--monkey-memory-mb wants a number of megabytes from 1 to 1000000";
        return std::nullopt;
      }
    } else if (flag == "--draw-every") {
      if (!wholeNumberIn(value, 1, 3600, o.drawEvery)) {
        error = "--draw-every wants a number of frames from 1 to 3600";
        return std::nullopt;
      }
    } else if (flag == "--start") {
      o.start = value;
    } else if (flag == "--girl") {
      if (!wholeNumberIn(value, 1, 99, o.girl)) {
        error = "--girl wants a number such as 1, 2 or 3";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + flag;
      return std::nullopt;
    }
  }
  // Measured against the final window size, whether --size came before or after --insets, or the
  // default if it wasn't given.
  if (!insets.empty() && !parseInsets(insets, o.windowSize, o.insets)) {
    error = "--insets wants LEFT,TOP,RIGHT,BOTTOM in whole pixels, leaving some of the window";
    return std::nullopt;
  }
  // 0 can only mean that --girl was absent, since the option accepts nothing below 1.
  if (o.girl != 0 && o.start.empty()) {
    error = "--girl needs --start: the girl is chosen in the menus otherwise";
    return std::nullopt;
  }
  return o;
}

std::string LaunchOptions::environmentLanguage() {
  // Goes from the strongest locale variable to the weakest. One that is unset, empty, a C locale
  // or without two leading lower-case letters is passed over for the next.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    const std::string s = v;
    if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
    if (s.size() >= 2 && std::islower(static_cast<unsigned char>(s[0])) &&
        std::islower(static_cast<unsigned char>(s[1]))) {
      // "ko_KR.UTF-8" gives "ko".
      return s.substr(0, 2);
    }
  }
  return "en";
}

}  // namespace engine
