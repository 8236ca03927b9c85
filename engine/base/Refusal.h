#pragma once

// A call refused because its caller broke the callee's terms (a number out of range, a
// name nobody registered): the first refusal at each place says so in the log, with the
// file and the line, and the call returns. Refusals a player can cause in play are game
// rules, not these.

#include <atomic>

#include "engine/base/EventLog.h"

namespace engine {

// Logs "refused at FILE:LINE: WHY" the first time `said` is set.
void reportRefusal(std::atomic<bool>& said, const char* file, int line, const char* why);

}  // namespace engine

#ifdef __FILE_NAME__
#define GGP_REFUSAL_FILE __FILE_NAME__
#else
#define GGP_REFUSAL_FILE __FILE__
#endif

// Returns `value` (nothing, in the first form) when `condition` holds, saying why once.
#define GGP_REFUSE_IF(condition, why)                                             \
  do {                                                                            \
    if (condition) {                                                              \
      static std::atomic<bool> ggpRefusalSaid{false};                             \
      ::engine::reportRefusal(ggpRefusalSaid, GGP_REFUSAL_FILE, __LINE__, (why)); \
      return;                                                                     \
    }                                                                             \
  } while (false)

#define GGP_REFUSE_IF_V(condition, value, why)                                    \
  do {                                                                            \
    if (condition) {                                                              \
      static std::atomic<bool> ggpRefusalSaid{false};                             \
      ::engine::reportRefusal(ggpRefusalSaid, GGP_REFUSAL_FILE, __LINE__, (why)); \
      return value;                                                               \
    }                                                                             \
  } while (false)
