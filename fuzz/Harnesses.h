#pragma once

#include <cstddef>
#include <cstdint>

// One input through one reader of outside data. Each returns 0 and must never crash, hang
// or leak whatever the bytes are; the fuzzers and the corpus replay both call them.
namespace fuzz {

int Plist(const uint8_t* data, size_t size);
int Particle(const uint8_t* data, size_t size);
int Store(const uint8_t* data, size_t size);
int Script(const uint8_t* data, size_t size);
int Picture(const uint8_t* data, size_t size);
int Inflate(const uint8_t* data, size_t size);

}  // namespace fuzz
