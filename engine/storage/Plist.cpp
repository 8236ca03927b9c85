/*
 * Converts between XML property lists and Value trees. Reading first builds an element tree, then
 * picks the root value and converts it recursively, with dictionaries and nested values calling
 * each other. One dictionary reader serves two modes: strict, where the first bad entry fails the
 * whole, and tolerant, where bad entries of the root dictionary are noted and skipped. Writing
 * walks the Value tree and produces text that the reader accepts, which the settings store relies
 * on when it saves and loads.
 */
#include "engine/storage/Plist.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

#include "engine/base/Base64.h"
#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/XmlReader.h"

namespace engine {
namespace {

// The whole text must be one number, with white space allowed around it: " 12 " gives 12, while
// "12a" and an empty text are refused.
bool parseInteger(const char* text, int64_t& out) {
  while (*text == ' ' || *text == '\n' || *text == '\t' || *text == '\r') ++text;
  char* end = nullptr;
  // strtoll reports overflow through errno and does not clear it on success, so an old error would
  // be mistaken for one here. 9223372036854775808, one past the largest value, is refused this
  // way.
  errno = 0;
  out = std::strtoll(text, &end, 10);
  if (errno || end == text) return false;
  while (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r') ++end;
  return *end == '\0';
}

bool parseReal(const char* text, double& out) {
  char* end = nullptr;
  // strtod skips leading white space itself. It returns infinity for "1e999", which the check
  // below refuses; a number too small to represent is not an error.
  out = std::strtod(text, &end);
  // "nan", "inf" and overflowing numbers are no settings or particle values anyone wrote.
  if (end == text || !std::isfinite(out)) return false;
  while (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r') ++end;
  return *end == '\0';
}

// Declared ahead because readDict() and readNode() call each other.
std::optional<Value> readNode(const XmlElement& node, std::string& error, int depth);

// With `dropped`, a bad entry is noted there and left out instead of failing the whole dict.
std::optional<Value> readDict(const XmlElement& node, std::string& error, int depth,
                              std::vector<std::string>* dropped = nullptr) {
  Value::Dict dict;
  // Returns whether reading may go on: false in strict mode, where the caller gives up, and true
  // in tolerant mode, where the caller skips the entry.
  auto fail = [&](std::string why) {
    if (!dropped) {
      error = std::move(why);
      return false;
    }
    dropped->push_back(std::move(why));
    return true;
  };
  const auto& children = node.children;
  for (size_t i = 0; i < children.size(); ++i) {
    const XmlElement& child = children[i];
    // In tolerant mode a stray element costs just itself: after key a, value 1 and a stray 2, the
    // following key b is still read with its value.
    if (child.name != "key") {
      if (!fail("expected <key> in <dict>, found <" + child.name + ">")) return std::nullopt;
      continue;
    }
    const std::string& key = child.text;
    // A file cut off right after a key ends like this; the pairs before it are kept in tolerant
    // mode.
    if (i + 1 == children.size()) {
      if (!fail("key \"" + key + "\" has no value")) return std::nullopt;
      break;
    }
    // The index moves past the value even if it turns out bad, so that the loop resumes at the
    // next key.
    const XmlElement& valueNode = children[++i];
    std::string why;
    // `dropped` is not handed down, so nested values are read strictly: one bad number deep inside
    // an entry drops that whole entry.
    auto value = readNode(valueNode, why, depth + 1);
    if (!value) {
      if (!fail(std::string("key \"").append(key).append("\": ").append(why))) return std::nullopt;
      continue;
    }
    // A repeated key keeps its last readable value and counts once in the dictionary's size.
    dict[key] = std::move(*value);
  }
  return Value::dict(std::move(dict));
}

// The root value of a read document, if it has one.
const XmlElement* rootValue(const XmlElement& document) {
  const XmlElement* root = document.child("plist");
  // Without a plist wrapper the first element of the document is taken as the root value. The
  // result points into `document`, which must outlive it.
  if (!root) root = &document;
  return root->children.empty() ? nullptr : &root->children.front();
}

std::optional<Value> readNode(const XmlElement& node, std::string& error, int depth) {
  // Bounds the recursion, so that deeply nested input cannot exhaust the stack. The root is at
  // depth 0, so values at depth 64 are read and those at 65 are refused.
  if (depth > 64) {
    error = "nesting too deep";
    return std::nullopt;
  }
  const std::string& name = node.name;
  const char* text = node.text.c_str();
  if (name == "dict") return readDict(node, error, depth);
  if (name == "array") {
    Value::Array array;
    for (const XmlElement& child : node.children) {
      auto value = readNode(child, error, depth + 1);
      // One bad element fails the array, as leaving it out would shift the index of those after
      // it.
      if (!value) return std::nullopt;
      array.push_back(std::move(*value));
    }
    return Value::array(std::move(array));
  }
  if (name == "string") return Value::string(node.text);
  if (name == "integer") {
    int64_t i = 0;
    if (parseInteger(text, i)) return Value::integer(i);
    error = std::string("bad integer \"") + text + "\"";
    return std::nullopt;
  }
  if (name == "real") {
    double d = 0;
    if (parseReal(text, d)) return Value::real(d);
    error = std::string("bad real \"") + text + "\"";
    return std::nullopt;
  }
  if (name == "true") return Value::boolean(true);
  if (name == "false") return Value::boolean(false);
  if (name == "data") {
    auto bytes = base64::decode(text);
    if (bytes) return Value::data(std::move(*bytes));
    error = "bad base64 in <data>";
    return std::nullopt;
  }
  // The date is kept as text; its format is not checked.
  if (name == "date") return Value::date(text);
  error = "unknown element <" + name + ">";
  return std::nullopt;
}

void writeNode(std::ostringstream& out, const Value& v, int indent) {
  const std::string pad(static_cast<size_t>(indent), '\t');
  // Each source character is replaced once, so a literal "&lt;" becomes "&amp;lt;" and reads back
  // unchanged. Quotes can stay, because the text goes between tags and not into attributes.
  auto escaped = [](const std::string& s) {
    std::string r;
    for (char c : s) {
      if (c == '&')
        r += "&amp;";
      else if (c == '<')
        r += "&lt;";
      else if (c == '>')
        r += "&gt;";
      else
        r += c;
    }
    return r;
  };
  switch (v.type()) {
    case Value::Type::Dict:
      out << pad << "<dict>\n";
      // The dictionary is a sorted map, so equal contents give identical text whatever the order
      // of insertion.
      for (const auto& [k, child] : v.asDict()) {
        out << pad << "\t<key>" << escaped(k) << "</key>\n";
        writeNode(out, child, indent + 1);
      }
      out << pad << "</dict>\n";
      break;
    case Value::Type::Array:
      out << pad << "<array>\n";
      for (const auto& child : v.asArray()) writeNode(out, child, indent + 1);
      out << pad << "</array>\n";
      break;
    case Value::Type::String: out << pad << "<string>" << escaped(v.asString()) << "</string>\n"; break;
    case Value::Type::Integer: out << pad << "<integer>" << v.asInt() << "</integer>\n"; break;
    case Value::Type::Real: {
      char buf[40];
      // Seventeen significant digits are enough to restore any double exactly: 0.1 is written as
      // 0.10000000000000001. A whole real such as 3.0 is written as 3, and the element name keeps
      // its type.
      std::snprintf(buf, sizeof buf, "%.17g", v.asReal());
      out << pad << "<real>" << buf << "</real>\n";
      break;
    }
    case Value::Type::Bool: out << pad << (v.asBool() ? "<true/>" : "<false/>") << "\n"; break;
    case Value::Type::Data: out << pad << "<data>" << base64::encode(v.asData()) << "</data>\n"; break;
    case Value::Type::Date: out << pad << "<date>" << escaped(v.asString()) << "</date>\n"; break;
    // A property list has no null, so one is written as an empty string and does not come back as
    // null.
    case Value::Type::Null: out << pad << "<string></string>\n"; break;
  }
}

}  // namespace

std::optional<Value> Plist::parse(std::string_view xml, std::string* error) {
  std::string reason;
  XmlElement document;
  std::optional<Value> result;
  if (auto xmlError = XmlReader::read(xml, document)) {
    reason = "XML error: " + *xmlError;
  } else if (const XmlElement* first = rootValue(document)) {
    result = readNode(*first, reason, 0);
  } else {
    reason = "no value in the property list";
  }
  // `error` is written on failure alone, so callers should test the result and not the text.
  if (!result && error) *error = reason;
  return result;
}

Value Plist::parseSoundEntries(std::string_view xml, std::vector<std::string>& problems) {
  XmlElement document;
  // What was read before an error stays in the document: the entries up to the damage.
  const auto xmlError = XmlReader::read(xml, document);
  if (xmlError) problems.push_back("XML error: " + *xmlError);
  const XmlElement* first = rootValue(document);
  // The list reads as empty if damage came before any root value. The second message is left out
  // then, since the XML error already explains it.
  if (!first || first->name != "dict") {
    if (!xmlError) problems.push_back("not a dictionary");
    return Value::dict();
  }
  std::string unused;
  // With `problems` passed in, fail() returns true, so readDict() does not reach its empty returns
  // and the result can be dereferenced unchecked.
  return *readDict(*first, unused, 0, &problems);
}

Value Plist::load(const FileUtils& files, const std::string& name) {
  // Some files are read again and again (the localisation table): say what is wrong once.
  static std::set<std::string> reported;
  const auto bytes = files.read(name);
  if (!bytes) {
    // Missing and broken share one set, so a name reported as missing is not reported again if it
    // later turns out broken.
    if (reported.insert(name).second) logf("property list %s not found", name.c_str());
    return Value::dict();
  }
  std::string error;
  auto value = parse(*bytes, &error);
  if (!value) {
    if (reported.insert(name).second) {
      logf("property list %s is broken (%s); reading it as empty", name.c_str(), error.c_str());
    }
    return Value::dict();
  }
  return std::move(*value);
}

// The length of this text, header included, is what the settings store holds against its byte
// limit.
std::string Plist::serialize(const Value& root) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n";
  writeNode(out, root, 0);
  out << "</plist>\n";
  return out.str();
}

}  // namespace engine
