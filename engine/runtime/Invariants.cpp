/*
 * Keeps named checks in one process-wide list and runs them in the order they were added, stopping
 * at the first that reports a problem.
 */
#include "engine/runtime/Invariants.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

// A function-local static is built on first use, so add() also works from another file's static
// initialiser.
std::vector<std::pair<std::string, Invariants::Check>>& checks() {
  static std::vector<std::pair<std::string, Invariants::Check>> all;
  return all;
}

}  // namespace

void Invariants::add(const std::string& name, Check check) { checks().emplace_back(name, std::move(check)); }

void Invariants::clear() { checks().clear(); }

std::string Invariants::firstBroken(const Context& context) {
  for (const auto& [name, check] : checks()) {
    const std::string problem = check(context);
    if (problem.empty()) continue;
    std::string report = name;
    report += ": ";
    report += problem;
    return report;
  }
  return {};
}

}  // namespace engine
