// A speech recogniser listens to every built voice line: among the game's own sentences it
// picks the right one, and with no idea what might be said it still hears most of the words.
// A child should understand at least as well.

#include <gtest/gtest.h>

#include <algorithm>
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

// What the recogniser makes of `wav` (16 kHz mono) with its options `how`.
std::string hear(const std::string& file, const fs::path& work, size_t i, const std::string& how) {
  const std::string wav = (work / (std::to_string(i) + ".wav")).string();
  // The recogniser's front end expects speech at about a microphone's level, 6 dB under
  // the game's.
  // -R: the same dither every run, so that what is heard does not change from run to run.
  run("sox -R " + quoted((kAssets / file).string()) + " -r 16000 -c 1 -b 16 " + wav + " gain -6 2>&1");
  std::string heard = run("pocketsphinx_continuous -infile " + wav + " " + how + " -logfn /dev/null 2>/dev/null");
  for (char& c : heard) c = c == '\n' ? ' ' : c;
  while (!heard.empty() && std::isspace(static_cast<unsigned char>(heard.back()))) heard.pop_back();
  return heard;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(grammarWords(text));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Words substituted, left out or put in to make `heard` out of `said`.
size_t wordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
  std::vector<size_t> row(heard.size() + 1);
  for (size_t j = 0; j <= heard.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= said.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= heard.size(); ++j) {
      const size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (said[i - 1] == heard[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[heard.size()];
}

TEST(Speech, WordErrorsCountedOnWords) {
  const struct {
    const char* said;
    const char* heard;
    size_t errors;
  } cases[] = {{"So shiny!", "so shiny", 0},     {"So shiny!", "set shiny", 1},  {"Lovely!", "", 1},
               {"Lovely!", "and lovely day", 2}, {"Boo-tiful!", "boo tiful", 0}, {"I loved it!", "loved it i", 2}};
  for (const auto& c : cases) EXPECT_EQ(wordErrors(wordsOf(c.said), wordsOf(c.heard)), c.errors) << c.said;
}

// With the recogniser's own language model and dictionary (any English at all), the lines'
// words are heard with at most 30 % errors, and no line is heard as something longer than it.
TEST(Speech, AnOpenVocabularyRecogniserHearsMostWords) {
  const auto lines = voiceLines();
  ASSERT_EQ(lines.size(), 68u);
  const fs::path work = fs::temp_directory_path() / ("ggp-words-" + std::to_string(getpid()));
  fs::create_directories(work);
  std::vector<std::string> heard(lines.size());
  forEachInParallel(lines.size(), [&](size_t i) {
    heard[i] = hear(lines[i].file, work, i,
                    "-hmm " + (kModel / "en-us").string() + " -lm " + (kModel / "en-us.lm.bin").string() + " -dict " +
                        (kModel / "cmudict-en-us.dict").string());
  });
  fs::remove_all(work);
  size_t errors = 0, words = 0, whole = 0;
  std::ostringstream report;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto said = wordsOf(lines[i].text);
    const size_t e = wordErrors(said, wordsOf(heard[i]));
    errors += e;
    words += said.size();
    whole += e == 0;
    if (e)
      report << "  " << e << "/" << said.size() << " \"" << lines[i].text << "\" heard as \"" << heard[i] << "\"\n";
    EXPECT_LE(e, said.size()) << lines[i].file << ": \"" << lines[i].text << "\" heard as \"" << heard[i] << "\"";
  }
  const double rate = 100.0 * static_cast<double>(errors) / static_cast<double>(words);
  EXPECT_LE(rate, 30.0) << report.str();
  std::printf("open vocabulary: %.1f %% word errors (%zu of %zu), %zu of %zu lines whole\n%s", rate, errors, words,
              whole, lines.size(), report.str().c_str());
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
