/*
 * Counts frames and returns a message for the first rule found broken, checking a recorded
 * transition overlap first, then the periodic node and memory bounds, and the registered rules
 * last. An overlap stays recorded, so each later call reports it again.
 */
#include "engine/platform/headless/InvariantWatch.h"

#include <unistd.h>

#include <cstdio>

#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

size_t countNodes(const Node& node) {
  size_t n = 1;
  for (const auto& child : node.children()) n += countNodes(*child);
  return n;
}

}  // namespace

// The second field of statm is the resident size in pages, hence the multiplication by the page
// size; 0 means it could not be read.
uint64_t InvariantWatch::residentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  unsigned long long size = 0, resident = 0;
  const int read = std::fscanf(statm, "%llu %llu", &size, &resident);
  std::fclose(statm);
  return read == 2 ? resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

std::string InvariantWatch::afterFrame(const Invariants::Context& context) {
  if (secondTransition_) return "transitions: a scene transition began while another was running";
  if (++frames_ % kEvery == 0) {
    if (Scene* scene = Services::director().runningScene()) {
      const size_t nodes = countNodes(*scene);
      if (nodes > kMaxNodes) return "nodes: the running scene holds " + std::to_string(nodes) + " nodes";
    }
    const uint64_t rss = residentBytes();
    if (rss > peak_) peak_ = rss;
    // The first second sets the baseline: everything up to the first scene is loaded then.
    if (frames_ == kEvery) baseline_ = rss;
    if (limit_ && rss > limit_) {
      return "memory: resident " + std::to_string(rss >> 20) + " MB, over the bound of " +
             std::to_string(limit_ >> 20) + " MB";
    }
    // Growth is judged only without a fixed limit and with a readable baseline: from 200 MB, the
    // check fails above 1224 MB.
    if (!limit_ && baseline_ && rss > baseline_ + kMaxGrowthBytes) {
      return "memory: resident " + std::to_string(rss >> 20) + " MB, " + std::to_string(baseline_ >> 20) +
             " MB after the first second";
    }
  }
  return Invariants::firstBroken(context);
}

}  // namespace engine
