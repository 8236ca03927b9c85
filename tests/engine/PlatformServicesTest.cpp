// The pieces that let a platform's own services stand in for SDL's: the XML reader under
// the property lists, and the font coverage read from the font file (checked against
// FreeType, through the desktop's text engine).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontCoverage.h"
#include "engine/render/TextRasterizer.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/XmlReader.h"

using namespace engine;

namespace enginetest {
namespace {

// Runs the XML reader, the property-list parser and the font coverage reader on small inputs and
// checks what each hands back. XmlReader::read returns a result that tests false on success and
// carries a message on failure, and fills the caller's element as it goes, so a document that
// breaks off still leaves its earlier part. The font test asks two independent readers about the
// same characters and expects one answer.
TEST(XmlReader, ReadsWhatPropertyListsUse) {
  const struct {
    const char* xml;
    const char* text;
  } cases[] = {
      {"<string>a &amp; b &lt;c&gt; &quot;&apos;</string>", "a & b <c> \"'"},
      {"<string>&#233;&#x1F383;</string>", "\xc3\xa9\xf0\x9f\x8e\x83"},
      {"<string><![CDATA[<x>&amp;]]></string>", "<x>&amp;"},
      {"<string>one\r\ntwo\rthree</string>", "one\ntwo\nthree"},
      {"<string>&nbsp;&#0;&#xD800;&#xZZ;</string>", "&nbsp;&#0;&#xD800;&#xZZ;"},  // left as written
      {"<?xml version='1.0'?><!DOCTYPE plist [<!ENTITY x 'y'>]><!-- c --><string a='1' b=\"2\">t<!-- c -->u</string>",
       "tu"},
  };
  for (const auto& c : cases) {
    XmlElement document;
    EXPECT_FALSE(XmlReader::read(c.xml, document)) << c.xml;
    // The element passed in stands for the whole document, so the root element is its child. A
    // prolog, doctype or comment must not count as another one, and the index below needs exactly
    // this child.
    ASSERT_EQ(document.children.size(), 1u) << c.xml;
    EXPECT_EQ(document.children[0].text, c.text) << c.xml;
  }
}

TEST(XmlReader, RefusesBrokenDocumentsAndKeepsWhatCameBefore) {
  const char* const broken[] = {
      "<a><b></a>",        "<a>",  "</a>",     "<a b></a>", "<a b=1></a>", "<a><!-- </a>",
      "<a><![CDATA[x</a>", "text", "<a></a>x", "<",         "<>",          "",
  };
  for (const char* xml : broken) {
    XmlElement document;
    EXPECT_TRUE(XmlReader::read(xml, document)) << xml;
  }
  std::string nested;
  // The tags are never closed either, so the exact message matters: it shows that the depth limit
  // stopped the reader before the end of input did.
  for (int i = 0; i < 20000; ++i) nested += "<a>";
  XmlElement document;
  EXPECT_EQ(XmlReader::read(nested, document), "nesting too deep") << "a hostile file is refused, not recursed into";

  // A settings file cut off in the middle still gives the entries before the cut.
  std::vector<std::string> problems;
  // The cut falls inside the tag after key c, so c never gets a value: a and b remain, which makes
  // the size 2.
  const Value entries = Plist::parseSoundEntries(
      "<plist><dict><key>a</key><integer>1</integer><key>b</key><true/><key>c</key><integ", problems);
  EXPECT_EQ(entries["a"].asInt(), 1);
  EXPECT_TRUE(entries["b"].asBool());
  EXPECT_EQ(entries.size(), 2u);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("XML error"), std::string::npos) << problems[0];
}

TEST(FontCoverage, SaysWhatFreeTypeSaysOfEveryFontOfTheGame) {
  // The characters are spread over several scripts, and the last lies above U+FFFF, where a 16-bit
  // character table cannot reach.
  const std::vector<uint32_t> probes = {'A',   'z',    '0',    0xE9,   0x416,  0x44F,  0x628,  0x6CC,  0x915,
                                        0x94D, 0x4E00, 0x7F8E, 0xAC00, 0xD5E4, 0x3042, 0x30A2, 0x1F383};
  for (const char* font : {"BD_Cartoon_Shout.ttf", "Fallback_Arabic.ttf", "Fallback_CJK.ttf", "Fallback_Cyrillic.ttf",
                           "Fallback_Devanagari.ttf"}) {
    const std::string path = std::string(GGP_ASSET_DIR) + "/" + font;
    const auto bytes = FileUtils::readFile(path);
    ASSERT_TRUE(bytes) << path;
    const auto coverage = FontCoverage::read(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(coverage) << font;
    const FontFace face{path, 20};
    int provided = 0;
    for (const uint32_t c : probes) {
      EXPECT_EQ(coverage->provides(c), TextRasterizer::current().covers(face, {c})) << font << " U+" << std::hex << c;
      provided += coverage->provides(c);
    }
    // Two readers that both answered no to everything would agree above, so each font must also
    // provide at least one probe.
    EXPECT_GT(provided, 0) << font;
  }
  // No bytes at all, then bytes that form no font: both must give an empty result instead of a
  // coverage that provides nothing.
  EXPECT_FALSE(FontCoverage::read({}));
  EXPECT_FALSE(FontCoverage::read(std::vector<uint8_t>(64, 0xFF)));
}

}  // namespace
}  // namespace enginetest
