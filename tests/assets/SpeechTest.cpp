// A speech recogniser listens to every built voice line and picks, among the game's own
// sentences, the one it hears: a child should understand at least as well.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "SoundFiles.h"

namespace fs = std::filesystem;
using namespace soundtest;

namespace {

const fs::path kModel = "/usr/share/pocketsphinx/model/en-us";

// A sentence as the recogniser's grammar spells it: lower case, words only, hyphenated words
// apart ("Boo-tiful!" -> "boo tiful").
std::string grammarWords(const std::string& sentence) {
  std::string out;
  bool gap = true;
  for (const char c : sentence) {
    const bool letter = std::isalnum(static_cast<unsigned char>(c)) || c == '\'';
    if (letter) {
      if (gap && !out.empty()) out += ' ';
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    gap = !letter;
  }
  return out;
}

TEST(Speech, TheRecogniserHearsTheRightSentence) {
  const auto lines = voiceLines();
  ASSERT_EQ(lines.size(), 68u);
  const fs::path work = fs::temp_directory_path() / ("ggp-speech-" + std::to_string(getpid()));
  fs::create_directories(work);
  std::set<std::string> sentences;
  for (const auto& line : lines) sentences.insert(grammarWords(line.text));
  {
    std::ofstream grammar(work / "lines.gram");
    grammar << "#JSGF V1.0;\ngrammar lines;\npublic <line> = ";
    for (auto it = sentences.begin(); it != sentences.end(); ++it)
      grammar << (it == sentences.begin() ? "" : " | ") << *it;
    grammar << ";\n";
    // The dictionary, with the game's own words beside it.
    std::ofstream words(work / "words.dict");
    words << std::ifstream(kModel / "cmudict-en-us.dict").rdbuf() << std::ifstream(GGP_GAME_WORDS).rdbuf();
  }
  std::vector<std::string> heard(lines.size());
  forEachInParallel(lines.size(), [&](size_t i) {
    const std::string wav = (work / (std::to_string(i) + ".wav")).string();
    // The recogniser's front end expects speech at about a microphone's level, 6 dB under
    // the game's.
    run("sox " + quoted((kAssets / lines[i].file).string()) + " -r 16000 -c 1 -b 16 " + wav + " gain -6 2>&1");
    heard[i] = run("pocketsphinx_continuous -infile " + wav + " -jsgf " + (work / "lines.gram").string() + " -dict " +
                   (work / "words.dict").string() + " -logfn /dev/null 2>/dev/null");
    while (!heard[i].empty() && std::isspace(static_cast<unsigned char>(heard[i].back()))) heard[i].pop_back();
  });
  fs::remove_all(work);
  size_t right = 0;
  std::ostringstream misses;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (heard[i] == grammarWords(lines[i].text)) {
      ++right;
    } else {
      misses << "  " << lines[i].file << ": \"" << lines[i].text << "\" heard as \"" << heard[i] << "\"\n";
    }
  }
  EXPECT_GE(right, 60u) << right << " of " << lines.size() << " right; missed:\n" << misses.str();
  std::printf("%zu of %zu lines recognised\n%s", right, lines.size(), misses.str().c_str());
}

}  // namespace
