#pragma once

// An internal invariant: code trusts it, and test and sanitizer builds check it. A broken one
// names itself, its file and line on stderr and stops the program there, where the fault is,
// rather than letting it surface as a wrong picture later. Builds for players leave it out
// (GGP_ASSERTS off): an edge error (a file, a host call, the store) is handled, never asserted.

#ifdef GGP_ASSERTS
namespace engine {
[[noreturn]] void failedAssertion(const char* condition, const char* file, int line);
}  // namespace engine
#define GGP_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::engine::failedAssertion(#condition, __FILE__, __LINE__))
#else
#define GGP_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif
