#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One element of an XML document: its name, the character data directly inside it (entities
// and character references resolved, line ends normalised) and its child elements.
struct XmlElement {
  std::string name;
  std::string text;
  std::vector<XmlElement> children;

  // The first child of that name, or null.
  const XmlElement* child(std::string_view childName) const;
};

// The part of XML that property lists use: elements (their attributes skipped), character
// data, CDATA sections, comments, processing instructions and a doctype. No external entity
// is ever fetched and no entity is defined, so a file cannot make it read or grow anything.
class XmlReader {
 public:
  // Deeper documents are refused: no property list of ours comes near, and the tree's
  // destruction must not run out of stack.
  static constexpr size_t kMaxDepth = 512;

  // The document's top-level elements become the children of `document`. On an error the
  // elements read before it stay there (open ones cut off where the error is), and the
  // reason is returned.
  static std::optional<std::string> read(std::string_view xml, XmlElement& document);
};

}  // namespace engine
