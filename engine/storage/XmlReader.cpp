/*
 * Turns XML text into a tree of elements in one forward pass. A cursor moves through the input
 * while a stack holds the chain of open elements; text goes to the innermost one, a start tag adds
 * a child to it and an end tag pops it. Each parsing step returns nothing on success or the reason
 * for a failure, which stops the pass at once and leaves the tree built so far with the caller.
 */
#include "engine/storage/XmlReader.h"

#include <cstdint>

namespace engine {

// The pointer aims into `children`, so adding or removing children can invalidate it.
const XmlElement* XmlElement::child(std::string_view childName) const {
  for (const XmlElement& c : children) {
    if (c.name == childName) return &c;
  }
  return nullptr;
}

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isNameChar(char c) {
  // Plain char may be signed; the cast lets the bytes of multi-byte UTF-8 characters pass as name
  // characters without being decoded.
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.';
}

// Six bits go into each continuation byte and the rest into the lead byte: U+00E9 becomes 0xC3
// 0xA9.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A character reference's code point ("#38", "#x26"), if it names a character XML allows.
std::optional<uint32_t> characterReference(std::string_view ref) {
  if (ref.size() < 2 || ref[0] != '#') return std::nullopt;
  const bool hex = ref[1] == 'x';
  const std::string_view digits = ref.substr(hex ? 2 : 1);
  // Eight digits at most keep the sum below within 32 bits, even for FFFFFFFF.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  uint32_t cp = 0;
  for (const char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
  }
  // Surrogate halves and values past U+10FFFF have no valid UTF-8 form, so they must not reach
  // appendUtf8.
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

// Character data with its references resolved and its line ends made "\n". An unknown
// entity stays as it was written.
void appendText(std::string& out, std::string_view raw) {
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '\r') {
      out += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      continue;
    }
    if (c != '&') {
      out += c;
      continue;
    }
    const size_t end = raw.find(';', i);
    // Without a ';' the reference is empty, matches nothing below, and the '&' is kept as plain
    // text.
    const std::string_view ref = end == std::string_view::npos ? std::string_view{} : raw.substr(i + 1, end - i - 1);
    std::optional<uint32_t> cp;
    if (ref == "lt") cp = '<';
    if (ref == "gt") cp = '>';
    if (ref == "amp") cp = '&';
    if (ref == "quot") cp = '"';
    if (ref == "apos") cp = '\'';
    if (!cp) cp = characterReference(ref);
    if (!cp) {
      // Only the '&' is copied; the loop then copies the rest of the unknown reference like other
      // text.
      out += c;
      continue;
    }
    appendUtf8(out, *cp);
    // Continues after the ';', so a resolved character is not scanned again: "&amp;lt;" gives
    // "&lt;", not "<".
    i = end;
  }
}

// The document itself is the bottom entry of `open_`, so a stack of size 1 means the cursor is
// outside any element.
class Parser {
 public:
  Parser(std::string_view xml, XmlElement& document) : xml_(xml), open_{&document} {}

  // Alternates between the text up to the next '<' and the markup starting there; the methods
  // called by markup() move the cursor past what they read.
  std::optional<std::string> run() {
    while (pos_ < xml_.size()) {
      const size_t lt = xml_.find('<', pos_);
      const std::string_view text =
          xml_.substr(pos_, lt == std::string_view::npos ? std::string_view::npos : lt - pos_);
      if (auto error = characterData(text)) return error;
      if (lt == std::string_view::npos) break;
      pos_ = lt;
      if (auto error = markup()) return error;
    }
    if (open_.size() > 1) return "element <" + open_.back()->name + "> is not closed";
    if (open_.front()->children.empty()) return std::string("no element in the document");
    return std::nullopt;
  }

 private:
  std::optional<std::string> characterData(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (open_.size() == 1) {
      for (const char c : text) {
        if (!isSpace(c)) return std::string("text outside the root element");
      }
      return std::nullopt;
    }
    // Appending joins the pieces of text that child elements, comments or CDATA sections separate.
    appendText(open_.back()->text, text);
    return std::nullopt;
  }

  bool startsWith(std::string_view prefix) const { return xml_.substr(pos_, prefix.size()) == prefix; }

  // Skips past `terminator`; false if the document ends first.
  bool skipPast(std::string_view terminator) {
    const size_t at = xml_.find(terminator, pos_);
    if (at == std::string_view::npos) return false;
    pos_ = at + terminator.size();
    return true;
  }

  std::optional<std::string> markup() {
    // Specific prefixes are tried before startTag, which refuses whatever is left without a name
    // after the '<'.
    if (startsWith("<!--")) {
      if (!skipPast("-->")) return std::string("comment is not closed");
      return std::nullopt;
    }
    if (startsWith("<![CDATA[")) {
      // Nine is the length of "<![CDATA["; after skipPast the cursor is three past the end of the
      // content. The content is copied as it stands, so "&lt;" inside it stays four characters.
      const size_t begin = pos_ + 9;
      if (!skipPast("]]>")) return std::string("CDATA section is not closed");
      if (open_.size() == 1) return std::string("CDATA outside the root element");
      open_.back()->text.append(xml_.substr(begin, pos_ - 3 - begin));
      return std::nullopt;
    }
    if (startsWith("<?")) {
      if (!skipPast("?>")) return std::string("processing instruction is not closed");
      return std::nullopt;
    }
    if (startsWith("<!DOCTYPE")) return doctype();
    if (startsWith("</")) return endTag();
    return startTag();
  }

  std::optional<std::string> doctype() {
    // A '>' inside the bracketed part ends a declaration, not the doctype: in <!DOCTYPE p
    // [<!ENTITY a "b">]> only the last one counts.
    int brackets = 0;
    for (++pos_; pos_ < xml_.size(); ++pos_) {
      const char c = xml_[pos_];
      if (c == '[') ++brackets;
      if (c == ']') --brackets;
      if (c == '>' && brackets <= 0) {
        ++pos_;
        return std::nullopt;
      }
    }
    return std::string("doctype is not closed");
  }

  // May return an empty string without moving the cursor; callers that need a name check for that.
  std::string name() {
    const size_t begin = pos_;
    while (pos_ < xml_.size() && isNameChar(xml_[pos_])) ++pos_;
    return std::string(xml_.substr(begin, pos_ - begin));
  }

  void skipSpace() {
    while (pos_ < xml_.size() && isSpace(xml_[pos_])) ++pos_;
  }

  std::optional<std::string> startTag() {
    ++pos_;
    std::string elementName = name();
    if (elementName.empty()) return std::string("a '<' that starts no element");
    // Each pass either leaves at the tag's end or has attribute() move forward or fail, so the
    // loop ends.
    for (;;) {
      skipSpace();
      if (pos_ >= xml_.size()) return "element <" + elementName + "> is cut off";
      const char c = xml_[pos_];
      if (c == '>' || startsWith("/>")) break;
      if (auto error = attribute(elementName)) return error;
    }
    // The stack also counts the document, so 512 open elements make its size 513 and the next one
    // is refused, even if it closes itself.
    if (open_.size() > XmlReader::kMaxDepth) return std::string("nesting too deep");
    XmlElement* parent = open_.back();
    parent->children.push_back(XmlElement{std::move(elementName), {}, {}});
    // A self-closing element has no content, so it never goes on the stack.
    if (startsWith("/>")) {
      pos_ += 2;
      return std::nullopt;
    }
    ++pos_;
    // Only the open elements are kept by address, and only the innermost one grows.
    open_.push_back(&parent->children.back());
    return std::nullopt;
  }

  // Checks the form name="value" and drops both parts.
  std::optional<std::string> attribute(const std::string& elementName) {
    const bool named = !name().empty();
    skipSpace();
    if (!named || pos_ >= xml_.size() || xml_[pos_] != '=') return "bad attribute in <" + elementName + ">";
    ++pos_;
    skipSpace();
    if (pos_ >= xml_.size() || (xml_[pos_] != '"' && xml_[pos_] != '\'')) {
      return "bad attribute in <" + elementName + ">";
    }
    const char quote = xml_[pos_++];
    // Searching for the same quote lets a value hold '>' or the other quote without ending the
    // tag.
    const size_t end = xml_.find(quote, pos_);
    if (end == std::string_view::npos) return "element <" + elementName + "> is cut off";
    pos_ = end + 1;
    return std::nullopt;
  }

  std::optional<std::string> endTag() {
    pos_ += 2;
    const std::string closing = name();
    skipSpace();
    if (pos_ >= xml_.size() || xml_[pos_] != '>') return "end tag </" + closing + "> is cut off";
    ++pos_;
    if (open_.size() == 1) return "end tag </" + closing + "> closes nothing";
    // The name is compared before the pop, so a mismatched end tag leaves the stack and the tree
    // as they were.
    if (open_.back()->name != closing) return "<" + open_.back()->name + "> is closed by </" + closing + ">";
    open_.pop_back();
    return std::nullopt;
  }

  // A view of the caller's text, which must stay alive while the parser runs.
  std::string_view xml_;
  size_t pos_ = 0;
  // Open elements from the document down to the innermost; the pointers lead into the `children`
  // vectors of the entries before them.
  std::vector<XmlElement*> open_;
};

}  // namespace

std::optional<std::string> XmlReader::read(std::string_view xml, XmlElement& document) {
  return Parser(xml, document).run();
}

}  // namespace engine
