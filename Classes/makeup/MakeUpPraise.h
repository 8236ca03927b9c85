#pragma once

#include "activity/VoiceLinePlayer.h"

// The make-up table's voice: the prompt at the start, and the spoken compliment after an
// even-numbered item goes on: a sparkle, then one of fourteen lines picked at random (the
// first one depends on what was chosen).
class MakeUpPraise {
 public:
  MakeUpPraise();
  void prompt();
  // `lipsActive`: the lips category is the one on screen.
  void appreciation(bool lipsActive);

 private:
  VoiceLinePlayer lines_;
};
