/*
 * Turns a text into a tree of values by recursive descent and lets a test chain lookups through it
 * without checking each step. One index runs through the whole parse: each helper moves it past
 * what it has consumed, and read calls itself for every member and item. A syntax error comes back
 * as false through all levels and ends as an empty optional. A lookup that finds nothing gives a
 * Null value, whose own lookups give Null again.
 */
#pragma once

// A small reader of the runner's dumps (JSON): objects, arrays, strings, numbers, true, false
// and null, enough for the tests to walk a node tree.

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  static std::optional<JsonValue> parse(const std::string& text) {
    size_t at = 0;
    JsonValue v;
    if (!read(text, at, v)) return std::nullopt;
    skip(text, at);
    // Anything but white space after the value is refused: "[1] x" stops at the x, index 4 of 5.
    return at == text.size() ? std::optional<JsonValue>(std::move(v)) : std::nullopt;
  }

  bool isBool() const { return kind_ == Kind::Bool; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }
  // False for other kinds too, so isBool is needed to tell a stored false from a missing member.
  bool boolean() const { return kind_ == Kind::Bool && bool_; }
  double number() const { return number_; }
  const std::string& string() const { return string_; }
  const std::vector<JsonValue>& array() const { return items_; }
  // A member, or null when there is none (or this is no object).
  const JsonValue& operator[](const std::string& key) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const JsonValue none;
    const auto it = members_.find(key);
    return it == members_.end() ? none : *it->second;
  }
  const JsonValue& operator[](size_t i) const {
    static const JsonValue none;
    return i < items_.size() ? items_[i] : none;
  }

 private:
  static void skip(const std::string& s, size_t& at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r' || s[at] == '\t')) ++at;
  }
  // Needs at to be inside the text. An escaped quote does not end the string, and an unclosed
  // string returns false.
  static bool readString(const std::string& s, size_t& at, std::string& out) {
    if (s[at] != '"') return false;
    for (++at; at < s.size() && s[at] != '"'; ++at) {
      if (s[at] == '\\' && at + 1 < s.size()) ++at;  // escapes kept as their letter: names need no more
      out += s[at];
    }
    return at++ < s.size();
  }
  static bool read(const std::string& s, size_t& at, JsonValue& v) {
    skip(s, at);
    if (at >= s.size()) return false;
    const char c = s[at];
    if (c == '{') {
      v.kind_ = Kind::Object;
      ++at;
      skip(s, at);
      if (at < s.size() && s[at] == '}') return ++at, true;
      for (;;) {
        skip(s, at);
        std::string key;
        if (at >= s.size() || !readString(s, at, key)) return false;
        skip(s, at);
        if (at >= s.size() || s[at++] != ':') return false;
        auto member = std::make_shared<JsonValue>();
        if (!read(s, at, *member)) return false;
        // With a repeated key the last value wins.
        v.members_[key] = std::move(member);
        skip(s, at);
        if (at < s.size() && s[at] == ',') {
          ++at;
          continue;
        }
        return at < s.size() && s[at++] == '}';
      }
    }
    if (c == '[') {
      v.kind_ = Kind::Array;
      ++at;
      skip(s, at);
      if (at < s.size() && s[at] == ']') return ++at, true;
      for (;;) {
        JsonValue item;
        if (!read(s, at, item)) return false;
        v.items_.push_back(std::move(item));
        skip(s, at);
        if (at < s.size() && s[at] == ',') {
          ++at;
          continue;
        }
        return at < s.size() && s[at++] == ']';
      }
    }
    if (c == '"') {
      v.kind_ = Kind::String;
      return readString(s, at, v.string_);
    }
    if (s.compare(at, 4, "true") == 0 || s.compare(at, 5, "false") == 0) {
      v.kind_ = Kind::Bool;
      v.bool_ = s[at] == 't';
      at += v.bool_ ? 4 : 5;
      return true;
    }
    if (s.compare(at, 4, "null") == 0) return at += 4, true;
    char* end = nullptr;
    v.number_ = std::strtod(s.c_str() + at, &end);
    // No character was consumed, so this is no number; the stray bracket after a trailing comma,
    // as in [1,], ends here.
    if (end == s.c_str() + at) return false;
    v.kind_ = Kind::Number;
    at = static_cast<size_t>(end - s.c_str());
    return true;
  }

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;
  // Held by pointer because JsonValue is still incomplete here, which vector allows but map does
  // not promise. Copies of an object therefore share their members.
  std::map<std::string, std::shared_ptr<JsonValue>> members_;
};

}  // namespace e2e
