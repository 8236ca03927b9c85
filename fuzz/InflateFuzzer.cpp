// libFuzzer's entry for the inflate harness.
#include "Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::Inflate(data, size); }
