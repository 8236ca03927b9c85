/*
 * Reports a broken invariant on stderr, flushed first because abort need not flush, then ends the
 * program.
 */
#include "engine/base/Assert.h"

#include <cstdio>
#include <cstdlib>

#ifdef GGP_ASSERTS
namespace engine {

void failedAssertion(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
#endif
