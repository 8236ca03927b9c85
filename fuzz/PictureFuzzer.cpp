// libFuzzer's entry for the picture harness.
#include "Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::Picture(data, size); }
