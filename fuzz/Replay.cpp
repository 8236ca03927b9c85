// Replays a saved corpus through a harness in an ordinary build (no fuzzing engine):
//   fuzz_replay HARNESS FILE_OR_FOLDER...
// Exit status 0 when every input went through; a crash is the failure.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Harnesses.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const std::map<std::string, int (*)(const uint8_t*, size_t)> harnesses = {
      {"plist", fuzz::Plist},   {"particle", fuzz::Particle}, {"store", fuzz::Store},
      {"script", fuzz::Script}, {"picture", fuzz::Picture},   {"inflate", fuzz::Inflate},
  };
  if (argc < 3 || !harnesses.count(argv[1])) {
    std::fprintf(stderr, "usage: fuzz_replay plist|particle|store|script|picture|inflate FILE_OR_FOLDER...\n");
    return 2;
  }
  const auto harness = harnesses.at(argv[1]);
  std::vector<fs::path> inputs;
  for (int i = 2; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& entry : fs::directory_iterator(argv[i])) inputs.push_back(entry.path());
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    harness(bytes.data(), bytes.size());
  }
  std::printf("%s: %zu inputs replayed\n", argv[1], inputs.size());
  return inputs.empty() ? 1 : 0;
}
